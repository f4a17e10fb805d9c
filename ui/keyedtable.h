// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Tables keyed by an enum: one row a value, checked and looked up while the
// program is compiled, so that a value without its row does not build.
#pragma once

#include <cstddef>

namespace wycenix::ui {

// A table indexed by an enum names the value of each of its rows (`key`):
// the build checks that row i is value i, so a value is its row's index.
template <typename Table>
consteval bool KeyedInOrder(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    }
    return true;
}

// The row of TABLE for KEY, at compile time: a value with no row does not
// build, so a value added to the enum is never read past the table's end.
template <typename Table, typename Key>
consteval const auto& RowFor(const Table& table, Key key)
{
    for (const auto& row : table) {
        if (row.key == key)
            return row;
    }
    throw "the table has no row for this value";
}

} // namespace wycenix::ui
