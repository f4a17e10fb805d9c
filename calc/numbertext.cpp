// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/numbertext.h"

#include "calc/floatchars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace wycenix {
namespace {

// Turns typed price text into doubles, rounds doubles to 16-bit integers and formats both as text.
// Parsing drops blanks, then the prefix picks hexadecimal, octal or decimal; octal digits are
// regrouped so that the hexadecimal reader rounds them. A reader takes the longest valid run from
// the start and ignores the rest, so parsing has no failure result: no digits give 0, overflow
// gives an infinity. The rounding step turns that infinity into an error value.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

template <typename Predicate>
std::size_t CountWhile(std::string_view s, std::size_t from, Predicate predicate)
{
    std::size_t i = from;
    while (i < s.size() && predicate(s[i]))
        ++i;
    return i - from;
}

// Blanks go from everywhere, not just the ends: " 1 299 zł" becomes "1299zł" and later reads as
// 1299.
std::string DropBlanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    }
    return kept;
}

// The hexadecimal parser is correctly rounded for any number of digits, so it
// does the work; the only failure it can report here is overflow.
double ReadHexDigits(std::string_view digits)
{
    if (digits.empty())
        return 0.0;
    const floatchars::Read read = floatchars::ReadHex(digits);
    return read.outOfRange ? kInfinity : read.value;
}

// Octal has no correctly rounded reader in the standard library; regrouping
// the same bits into hexadecimal digits lets the hex reader round it instead.
double ReadOctalDigits(std::string_view digits)
{
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(digits.size() * 3 / 4 + 1);
    const std::size_t bitCount = digits.size() * 3;
    // Padding in front makes the bit count a multiple of four, so the last digit completes a
    // nibble. For "17", 6 bits need 2 zeros: 0000 1111 gives "0f", which is 15.
    int pendingBits = static_cast<int>((4 - bitCount % 4) % 4); // leading zero padding
    unsigned nibble = 0;
    for (char c : digits) {
        const unsigned octal = static_cast<unsigned>(c - '0');
        for (int shift = 2; shift >= 0; --shift) {
            nibble = (nibble << 1) | ((octal >> shift) & 1U);
            if (++pendingBits == 4) {
                hex.push_back(kHex[nibble]);
                nibble = 0;
                pendingBits = 0;
            }
        }
    }
    return ReadHexDigits(hex);
}

// Overflow and underflow are both reported as out of range, without a value; which one it was follows from where the
// first significant digit stands, shifted by the exponent.
bool Overflows(std::string_view integerDigits, std::string_view fractionDigits, std::string_view exponent)
{
    constexpr long long kSaturation = 1'000'000; // far beyond any double exponent
    long long magnitude = 0;
    const std::size_t firstSignificant = integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        // Counts digits from the first non-zero one to the point: "0123" gives 3. In the branch
        // below, zeros after the point count negative: "0.001" gives -2.
        magnitude = static_cast<long long>(integerDigits.size() - firstSignificant);
    } else {
        const std::size_t leadingZeros = fractionDigits.find_first_not_of('0');
        magnitude =
            -static_cast<long long>(leadingZeros == std::string_view::npos ? fractionDigits.size() : leadingZeros);
    }
    magnitude = std::clamp(magnitude, -kSaturation, kSaturation);

    bool negativeExponent = false;
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
        negativeExponent = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    long long exponentValue = 0;
    // Capping at each step keeps a very long exponent from overflowing the integer.
    for (char c : exponent)
        exponentValue = std::min(exponentValue * 10 + (c - '0'), kSaturation);
    // The sign is enough because the caller asks only about values already out of range: "1e999"
    // gives 1 + 999 = 1000, overflow; "1e-999" gives 1 - 999 = -998, underflow.
    return magnitude + (negativeExponent ? -exponentValue : exponentValue) > 0;
}

double ReadDecimal(std::string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    // The sign is kept from the reader, as std::from_chars rejects a leading plus, and applied to
    // the result at the end.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaBegin = i;
    const std::string_view integerDigits = s.substr(i, CountWhile(s, i, IsDecimalDigit));
    i += integerDigits.size();
    std::string_view fractionDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fractionDigits = s.substr(i, CountWhile(s, i, IsDecimalDigit));
        i += fractionDigits.size();
    }
    // Text such as "abc", "-" or "." stops here, so the reader is handed at least one digit.
    if (integerDigits.empty() && fractionDigits.empty())
        return 0.0;

    // An exponent counts only once a digit follows the 'E' and its sign;
    // until then the 'E' merely ends the number.
    std::string_view exponent;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t exponentDigits = CountWhile(s, j, IsDecimalDigit);
        if (exponentDigits > 0) {
            // Keeps the sign but not the 'E', the form Overflows expects: "1e+400" passes "+400".
            exponent = s.substr(i + 1, j + exponentDigits - (i + 1));
            i = j + exponentDigits;
        }
    }

    const floatchars::Read read = floatchars::ReadDecimal(s.substr(mantissaBegin, i - mantissaBegin));
    const double value =
        read.outOfRange ? (Overflows(integerDigits, fractionDigits, exponent) ? kInfinity : 0.0) : read.value;
    return negative ? -value : value;
}

} // namespace

double ParseLeadingNumber(std::string_view text)
{
    const std::string kept = DropBlanks(text);
    const std::string_view s = kept;
    if (s.size() >= 2 && s[0] == '&') {
        const std::string_view rest = s.substr(2);
        if (s[1] == 'H' || s[1] == 'h')
            return ReadHexDigits(rest.substr(0, CountWhile(rest, 0, IsHexDigit)));
        if (s[1] == 'O' || s[1] == 'o')
            return ReadOctalDigits(rest.substr(0, CountWhile(rest, 0, IsOctalDigit)));
    }
    // Also reached by '&' followed by anything else or nothing; no digit leads there, so it reads
    // as 0.
    return ReadDecimal(s);
}

Integer16Result RoundToInteger16(double value)
{
    if (!std::isfinite(value))
        return Integer16RangeError{value};
    // Explicit ties-to-even, so the result does not hang on the FPU's rounding mode.
    const double floor = std::floor(value);
    // Floor plus fraction treats negatives alike: -2.5 has floor -3 and fraction 0.5, and since -3
    // is odd it goes up to -2; 2.5 stays at 2.
    const double fraction = value - floor; // exact for every finite double
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // Tested after rounding and before the cast, which is undefined for values that do not fit.
    // 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768 and passes.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return Integer16RangeError{value};
    return static_cast<std::int16_t>(rounded);
}

std::string FormatDoubleText(double value, std::string_view decimalSeparator)
{
    if (value == 0.0)
        return "0"; // negative zero too
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // Scientific with 14 digits after the point is exactly 15 significant
    // digits, correctly rounded: "-2.57400000000000e+01".
    constexpr int kSignificantDigits = 15;
    floatchars::Buffer buffer{};
    const std::string_view scientific = floatchars::WriteScientific15(value, buffer);
    const bool negative = scientific.front() == '-';
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, exponentMark)) {
        if (IsDecimalDigit(c))
            digits.push_back(c);
    }
    // Zero was handled above, so the first digit is non-zero and at least one digit survives.
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(exponentMark + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string text = negative ? "-" : "";
    // The exponent is read after rounding, so 999999999999999.9 arrives as 1 with exponent 15 and
    // prints as "1E+15".
    if (exponent >= kSignificantDigits || exponent < -4) {
        text += digits.front();
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        // The first digit fills one place itself: 0.001 has exponent -3 and needs two zeros after
        // the separator.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        // For 25.74, exponent 1 means two integer digits, splitting "2574" into "25" and "74";
        // 1200 leaves "12" with exponent 3, so two zeros are added back.
        const auto integerCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerCount) {
            text += digits;
            text.append(integerCount - digits.size(), '0');
        } else {
            text += digits.substr(0, integerCount);
            text += decimalSeparator;
            text += digits.substr(integerCount);
        }
    }
    return text;
}

std::string FormatIntegerText(std::int16_t value)
{
    // Eight characters hold the longest result, "-32768". std::to_chars writes no terminator, so
    // the returned end bounds the string.
    std::array<char, 8> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

} // namespace wycenix
