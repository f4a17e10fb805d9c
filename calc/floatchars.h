// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The one place where doubles are read from and written to text. Both are
// correctly rounded and blind to the locale: std::from_chars / std::to_chars
// where the standard library has them for floating point, otherwise the C
// library's strtod / snprintf, which are correctly rounded in glibc and musl
// (the WebAssembly build), and which this program only ever calls in the "C"
// locale, since it never changes it.
#pragma once

#include <array>
#include <string_view>

namespace wycenix::floatchars {

struct Read {
    double value = 0.0;
    bool outOfRange = false; // beyond the double range: value is then not set
};

// All of `text`: decimal digits with an optional point and exponent.
[[nodiscard]] Read ReadDecimal(std::string_view text);

// All of `digits`: hexadecimal digits of a whole number.
[[nodiscard]] Read ReadHex(std::string_view digits);

// A finite value with 15 significant digits in scientific notation:
// "-2.57400000000000e+01". The view lives in `buffer`.
using Buffer = std::array<char, 32>;
[[nodiscard]] std::string_view WriteScientific15(double value, Buffer& buffer);

} // namespace wycenix::floatchars
