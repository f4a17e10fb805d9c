// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/numbertext.h"
#include "tests/casenames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace wycenix {
namespace {

// Checks ParseLeadingNumber, RoundToInteger16, FormatDoubleText and FormatIntegerText against
// exact expected results. The first three are driven by tables: GetParam hands a TEST_P body one
// row at a time, and the row's name field ends up in the test's name through ByRowName. Rows share
// no state, so a row can be added, moved or run alone. FormatIntegerText is checked by a loop
// inside a single test instead.
constexpr double kInf = std::numeric_limits<double>::infinity();

using tables::PrintTo;

struct ParseCase {
    std::string name;
    std::string text;
    double expected;
};

class ParseLeadingNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber)
{
    const ParseCase& c = GetParam();
    const double value = ParseLeadingNumber(c.text);
    // The comparison is exact, with no tolerance, so a result one unit off in the last binary
    // place fails. Since -0.0 equals 0.0 here, the rows that expect 0 do not pin down the sign of
    // the zero.
    EXPECT_EQ(value, c.expected) << "text: \"" << c.text << '"';
}

// Space, tab and line feed are dropped, so " 1 00 " is 100. 9007199254740993 is 2^53 + 1, halfway
// between two doubles, and goes to the even one, 2^53. Digits and exponent count together: 1 with
// 400 zeros and e-5 is 1e395, still beyond the largest double of about 1.8e308, while "0.", 400
// zeros and 1e5 make 1e-396, which becomes 0. &HFFFF is 65535, not the -1 of a signed 16-bit
// reading. Twenty-one octal sevens are 2^63 - 1, which rounds to 2^63.
const ParseCase kParseCases[] = {
    {"Empty", "", 0.0},
    {"OnlyBlanks", "   ", 0.0},
    {"Fraction", "12.50", 12.5},
    {"BlanksAroundAndInside", " 1 00 ", 100.0},
    {"BlanksBetweenDigitsThenWord", "4 5 6 abc", 456.0},
    {"TabAndLineFeedDropped", "\t1\n2", 12.0},
    {"CarriageReturnEndsTheNumber", "1\r2", 1.0},
    {"VerticalTabEndsTheNumber", "1\v2", 1.0},
    {"FormFeedEndsTheNumber", "1\f2", 1.0},
    {"NoBreakSpaceEndsTheNumber", "1\u00a02", 1.0},
    {"CommaEndsTheNumber", "1,5", 1.0},
    {"Minus", "-5", -5.0},
    {"Plus", "+5", 5.0},
    {"BlankAfterSign", "- 5", -5.0},
    {"DoubleSign", "--5", 0.0},
    {"TrailingLetters", "12abc", 12.0},
    {"TrailingCurrency", "12z\u0142", 12.0},
    {"LeadingLetters", "abc12", 0.0},
    {"LeadingCurrency", "z\u0142 12", 0.0},
    {"SignAlone", "-", 0.0},
    {"PointAlone", ".", 0.0},
    {"NoIntegerDigits", ".5", 0.5},
    {"NegativeNoIntegerDigits", "-.5", -0.5},
    {"NoFractionDigits", "5.", 5.0},
    {"SecondPointEnds", "1.2.3", 1.2},
    {"Exponent", "1e2", 100.0},
    {"ExponentWithFraction", "1.5E2", 150.0},
    {"NegativeExponent", "1E-2", 0.01},
    {"ExponentAfterPoint", "5.e1", 50.0},
    {"ExponentWithoutDigits", "1e", 1.0},
    {"ExponentSignWithoutDigits", "1e+", 1.0},
    {"ExponentThenFraction", "1e2.5", 100.0},
    {"ExponentWithoutMantissa", "e5", 0.0},
    {"ShortestRoundTrip", "0.1", 0.1},
    {"CorrectlyRoundedTie", "9007199254740993", 9007199254740992.0},
    {"ManyDigitsCorrectlyRounded", "0.1000000000000000055511151231257827021181583404541015625000001", 0.1},
    {"BeyondDoubleRange", "1e400", kInf},
    {"NegativeBeyondDoubleRange", "-1e400", -kInf},
    {"BeyondDoubleRangeSignedExponent", "1e+400", kInf},
    {"BelowDoubleRange", "1e-400", 0.0},
    {"HugeExponentDigits", "1e99999999999999999999999999", kInf},
    {"LongMantissaShiftedDown", "1" + std::string(400, '0') + "e-5", kInf},
    {"LongFractionShiftedUp", "0." + std::string(400, '0') + "1e5", 0.0},
    // Thousands of digits, beyond the double range up or down, where the
    // length of the digits and the exponent nearly cancel: 1e310 and 1e-400.
    {"ThousandsOfDigitsShiftedBeyondRange", "1" + std::string(2000, '0') + "e-1690", kInf},
    {"ThousandsOfDigitsShiftedBelowRange", "1" + std::string(2000, '0') + "e-2400", 0.0},
    {"ThousandsOfFractionZerosShiftedBeyondRange", "0." + std::string(2000, '0') + "1e2400", kInf},
    {"LeadingZerosDoNotCountAsDigits", std::string(1500, '0') + "1e-400", 0.0},
    {"ExponentWithThousandsOfLeadingZeros", "1e" + std::string(1500, '0') + "400", kInf},
    {"HexUpper", "&H1F", 31.0},
    {"HexLower", "&hff", 255.0},
    {"HexTopBitStaysPositive", "&HFFFF", 65535.0},
    {"HexStopsAtNonDigit", "&H1G", 1.0},
    {"HexWithoutDigits", "&H", 0.0},
    {"HexWithBlanks", "& H 1 0", 16.0},
    {"HexBeyondDoubleRange", "&H" + std::string(300, 'F'), kInf},
    {"OctalUpper", "&O17", 15.0},
    {"OctalLower", "&o777", 511.0},
    {"OctalStopsAtEight", "&O18", 1.0},
    {"OctalWithoutDigits", "&O8", 0.0},
    {"OctalCorrectlyRounded", "&O777777777777777777777", 9223372036854775808.0},
    {"OctalBeyondDoubleRange", "&O" + std::string(400, '7'), kInf},
    {"SignBeforeHex", "-&H10", 0.0},
    {"AmpersandOther", "&X10", 0.0},
    {"AmpersandAlone", "&", 0.0},
    {"AmpersandThenBlanks", "& ", 0.0},
};
// Names must be unique within the table, also after ByRowName has turned other characters into
// underscores, because GoogleTest refuses duplicate parameterized test names.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumberTest, testing::ValuesIn(kParseCases), tables::ByRowName());

struct RoundCase {
    std::string name;
    double value;
    std::optional<std::int16_t> expected; // nullopt: Integer16RangeError
};

class RoundToInteger16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInteger16Test, RoundsHalfToEvenWithinSixteenBits)
{
    const RoundCase& c = GetParam();
    const Integer16Result result = RoundToInteger16(c.value);
    // This asks whether the row has an expected number, not whether that number is nonzero:
    // HalfToZero expects 0 and still takes the first branch.
    if (c.expected) {
        // A fatal check, so that the test ends here on a range error; std::get on the wrong
        // alternative would throw instead.
        ASSERT_TRUE(std::holds_alternative<std::int16_t>(result)) << "value " << c.value;
        EXPECT_EQ(std::get<std::int16_t>(result), *c.expected);
    } else {
        ASSERT_TRUE(std::holds_alternative<Integer16RangeError>(result)) << "value " << c.value;
    }
}

// Ties go to the even neighbour, and the range is judged after rounding. So 32767.5 goes to 32768
// and fails, while -32768.5 goes to -32768 and fits. 0.49999999999999994 is the largest double
// below 0.5: adding 0.5 and taking the floor would give 1, as the sum itself rounds to 1.0.
// Infinities and NaN must be reported as range errors, since converting them to an integer type is
// undefined.
const RoundCase kRoundCases[] = {
    {"HalfToZero", 0.5, 0},
    {"OneAndHalfUp", 1.5, 2},
    {"TwoAndHalfDown", 2.5, 2},
    {"ThirtyAndHalfDown", 30.5, 30},
    {"HundredAndHalfDown", 100.5, 100},
    {"HundredOneAndHalfUp", 101.5, 102},
    {"HundredFiftyTwoAndHalfDown", 152.5, 152},
    {"HundredFiftyThreeAndHalfUp", 153.5, 154},
    {"JustBelowHalf", 0.49999999999999994, 0},
    {"JustAboveHalf", 0.5000000000000001, 1},
    {"NegativeHalfToZero", -0.5, 0},
    {"NegativeOneAndHalf", -1.5, -2},
    {"NegativeTwoAndHalf", -2.5, -2},
    {"NegativeFraction", -7.6, -8},
    {"TopFits", 32767.4, 32767},
    {"TopTieFails", 32767.5, std::nullopt},
    {"TopPlusOneFails", 32768.0, std::nullopt},
    {"BottomTieFits", -32768.5, -32768},
    {"BelowBottomFails", -32768.6, std::nullopt},
    {"HugeFails", 1e300, std::nullopt},
    {"InfinityFails", kInf, std::nullopt},
    {"NegativeInfinityFails", -kInf, std::nullopt},
    {"NaNFails", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Values, RoundToInteger16Test, testing::ValuesIn(kRoundCases), tables::ByRowName());

struct FormatCase {
    std::string name;
    double value;
    std::string separator;
    std::string expected;
};

class FormatDoubleTextTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDoubleTextTest, WritesFifteenSignificantDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDoubleText(c.value, c.separator), c.expected);
}

// Values are cut to fifteen significant digits and trailing zeros go, so 0.1 + 0.2 + 0.3, which is
// 0.6000000000000001 as a double, reads 0,6. Plain notation reaches from 0.0001 to
// 999999999999999; outside it an exponent of at least two digits follows, as in 1E-05. The
// separator also applies there: 123456789012345678 gives 1,23456789012346E+17, its fifteenth digit
// rounded up from 5 to 6.
const FormatCase kFormatCases[] = {
    {"Whole", 78.0, ",", "78"},
    {"WholeWithZeros", 100.0, ",", "100"},
    {"BinaryTraceComma", 25.740000000000002, ",", "25,74"},
    {"BinaryTracePoint", 25.740000000000002, ".", "25.74"},
    {"SumOfTenths", 0.1 + 0.2 + 0.3, ",", "0,6"},
    {"Zero", 0.0, ",", "0"},
    {"NegativeZero", -0.0, ",", "0"},
    {"NegativeWhole", -78.0, ",", "-78"},
    {"NegativeFraction", -0.5, ",", "-0,5"},
    {"OneThird", 1.0 / 3.0, ",", "0,333333333333333"},
    {"TwoThirdsRoundedUp", 2.0 / 3.0, ".", "0.666666666666667"},
    {"MultiByteSeparator", 25.740000000000002, "\u066b", "25\u066b74"},
    {"SmallestPlain", 0.0001, ",", "0,0001"},
    {"RoundsUpToSmallestPlain", 0.000099999999999999999, ",", "0,0001"},
    {"BelowPlainRange", 0.00001, ",", "1E-05"},
    {"BelowPlainRangeWithFraction", -0.000012345, ",", "-1,2345E-05"},
    {"LargestPlain", 999999999999999.0, ",", "999999999999999"},
    {"RoundsUpOutOfPlainRange", 999999999999999.94, ",", "1E+15"},
    {"AbovePlainRange", 123456789012345678.0, ",", "1,23456789012346E+17"},
    {"ThreeDigitExponent", 1e100, ".", "1E+100"},
    {"TwoDigitExponentNoPadding", 1e-10, ",", "1E-10"},
    {"LastOneDigitExponentPadded", -2.5e-9, ",", "-2,5E-09"},
    {"TenDigitExponentPlain", 1.5e10, ",", "15000000000"},
    {"Infinity", kInf, ",", "inf"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), ",", "nan"},
};
INSTANTIATE_TEST_SUITE_P(Values, FormatDoubleTextTest, testing::ValuesIn(kFormatCases), tables::ByRowName());

TEST(FormatIntegerTextTest, WritesPlainDigits)
{
    // Both ends of the 16-bit range are here. -32768 has no positive counterpart in that type, so
    // its digits cannot come from negating it within sixteen bits.
    const std::pair<std::int16_t, std::string> cases[] = {
        {0, "0"}, {122, "122"}, {-78, "-78"}, {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatIntegerText(value), expected);
}

} // namespace
} // namespace wycenix
