// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/floatchars.h"

#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace wycenix::floatchars {
namespace {

#if defined(__cpp_lib_to_chars)

Read FromChars(std::string_view text, std::chars_format format)
{
    Read read;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read.value, format);
    read.outOfRange = ec == std::errc::result_out_of_range;
    return read;
}

#else

// strtod reports a subnormal result as out of range too; like from_chars, only
// a result that is lost (infinite, or zero from non-zero digits) counts here.
Read StrToD(std::string text)
{
    Read read;
    errno = 0;
    read.value = std::strtod(text.c_str(), nullptr);
    read.outOfRange = errno == ERANGE && (std::isinf(read.value) || read.value == 0.0);
    return read;
}

#endif

} // namespace

#if defined(__cpp_lib_to_chars)

Read ReadDecimal(std::string_view text) { return FromChars(text, std::chars_format::general); }

Read ReadHex(std::string_view digits) { return FromChars(digits, std::chars_format::hex); }

std::string_view WriteScientific15(double value, Buffer& buffer)
{
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

#else

Read ReadDecimal(std::string_view text) { return StrToD(std::string(text)); }

Read ReadHex(std::string_view digits) { return StrToD("0x" + std::string(digits)); }

std::string_view WriteScientific15(double value, Buffer& buffer)
{
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.14e", value);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

#endif

} // namespace wycenix::floatchars
