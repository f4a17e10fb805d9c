// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbertext.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace wycenix {

inline constexpr std::size_t PriceFieldCount = 15;

// One double division, so the constant is the double nearest to 0.22.
inline constexpr double VatRate = 22.0 / 100.0;

struct SetPriceInput {
    std::array<std::string, PriceFieldCount> prices; // row order; the order of addition
    bool netPrices = false;                          // false: the prices include VAT
};

struct SetTotals {
    std::string netText;
    std::string grossText;
    friend bool operator==(const SetTotals&, const SetTotals&) = default;
};

using SetTotalsResult = std::variant<SetTotals, Integer16RangeError>;

// The gross total is always whole; with gross prices the net total is derived
// from the rounded gross (78 % of it), not from the unrounded sum.
[[nodiscard]] SetTotalsResult ComputeSetTotals(const SetPriceInput& input, std::string_view decimalSeparator);

} // namespace wycenix
