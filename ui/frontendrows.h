// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// A front end's own table, keyed by ControlKind (ui/keyedtable.h), laid out
// as one row for each control of kControls.
#pragma once

#include "ui/formlayout.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace wycenix::ui {

// A front end's TABLE, keyed by ControlKind, as one row for each control in
// kControls' order, looked up as the program is built (RowFor).
template <const auto& table>
consteval auto RowForEachControl()
{
    std::array<std::remove_cvref_t<decltype(table[0])>, kControlCount> rows{};
    for (std::size_t i = 0; i < kControlCount; ++i)
        rows[i] = RowFor(table, kControls[i].kind);
    return rows;
}

} // namespace wycenix::ui
