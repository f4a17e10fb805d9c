// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace wycenix {

// A whole total that does not fit a signed 16-bit integer once rounded.
// `value` is what was to be rounded, so the caller can say what went wrong.
struct Integer16RangeError {
    double value = 0.0;
    friend bool operator==(const Integer16RangeError&, const Integer16RangeError&) = default;
};

using Integer16Result = std::variant<std::int16_t, Integer16RangeError>;

// The leading number of a typed price. Never fails: text without a number
// reads as 0, and a number beyond the double range as an infinity of its sign.
[[nodiscard]] double ParseLeadingNumber(std::string_view text);

// Round half to even; values that round outside -32768..32767, NaN and
// infinities are an error rather than a wrapped or undefined value.
[[nodiscard]] Integer16Result RoundToInteger16(double value);

// 15 significant digits, trailing zeros dropped, no grouping. Plain notation
// for magnitudes from 1e-4 up to below 1e15, otherwise "1,5E+15" / "1E-05".
// The separator is a string because some locales use more than one byte.
[[nodiscard]] std::string FormatDoubleText(double value, std::string_view decimalSeparator);

[[nodiscard]] std::string FormatIntegerText(std::int16_t value);

} // namespace wycenix
