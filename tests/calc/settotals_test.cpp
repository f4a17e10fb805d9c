// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/settotals.h"
#include "tests/casenames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace wycenix {
namespace {

// Runs ComputeSetTotals from price texts to the finished net and gross texts. A TotalsCase lists
// just the rows that matter; MakeInput spreads them over the price fields, and the test body
// compares both texts or expects Integer16RangeError. Two further tests build their input by hand:
// one varies the decimal separator, the other moves one large price through the rows to show that
// each is added.
struct TotalsCase {
    std::string name;
    std::vector<std::pair<std::size_t, std::string>> rows; // 1-based row, text; other rows empty
    // When true, the prices are net and 22 % is added for the gross total: 100 gives 122. When
    // false, they are gross and the net total is 78 % of that: 100 gives 78. The two are not
    // inverses of each other.
    bool netPrices;
    std::optional<SetTotals> expected; // nullopt: Integer16RangeError
};

using tables::PrintTo;

SetPriceInput MakeInput(const TotalsCase& c)
{
    SetPriceInput input;
    // Rows count from 1 and the fields from 0. A row of 0 would wrap round to a huge index, which
    // at() rejects by throwing; a row listed twice keeps its last text.
    for (const auto& [row, text] : c.rows)
        input.prices.at(row - 1) = text;
    input.netPrices = c.netPrices;
    return input;
}

class ComputeSetTotalsTest : public testing::TestWithParam<TotalsCase> {};

// The gross total is rounded to a whole number, ties to even, and with gross prices the net total
// is taken from that rounded figure: 101.5 becomes 102, and 78 % of it is 79,56. With net prices
// the net total keeps its fraction and the range limits the gross: 26858 gives 32766.76, so 32767
// fits, while 26859 gives 32767.98 and overflows.
TEST_P(ComputeSetTotalsTest, ComputesNetAndGross)
{
    const TotalsCase& c = GetParam();
    const SetTotalsResult result = ComputeSetTotals(MakeInput(c), ",");
    if (c.expected) {
        ASSERT_TRUE(std::holds_alternative<SetTotals>(result)) << "gross total reported out of range";
        EXPECT_EQ(std::get<SetTotals>(result).netText, c.expected->netText);
        EXPECT_EQ(std::get<SetTotals>(result).grossText, c.expected->grossText);
    } else {
        EXPECT_TRUE(std::holds_alternative<Integer16RangeError>(result)) << "expected Integer16RangeError";
    }
}

// clang-format off
const TotalsCase kTotalsCases[] = {
    {"AllEmptyGross", {}, false, SetTotals{"0", "0"}},
    {"AllEmptyNet", {}, true, SetTotals{"0", "0"}},
    {"HundredGross", {{1, "100"}}, false, SetTotals{"78", "100"}},
    {"HundredNet", {{1, "100"}}, true, SetTotals{"100", "122"}},
    {"NetTieToEvenDown", {{1, "125"}}, true, SetTotals{"125", "152"}},
    // net + 22 % of net is exactly 3.5 here, net * 1.22 falls just below it.
    {"NetPlusShareNotProduct", {{1, "2.8688524590163933"}}, true, SetTotals{"2,86885245901639", "4"}},
    {"NetThirtyAndHalfToEven", {{1, "25"}}, true, SetTotals{"25", "30"}},
    {"GrossBinaryTraceHidden", {{1, "33"}}, false, SetTotals{"25,74", "33"}},
    {"GrossNetFromRoundedDown", {{1, "100.5"}}, false, SetTotals{"78", "100"}},
    {"GrossNetFromRoundedUp", {{1, "101.5"}}, false, SetTotals{"79,56", "102"}},
    {"NetTenthsSum", {{1, "0.1"}, {2, "0.2"}, {3, "0.3"}}, true, SetTotals{"0,6", "1"}},
    {"CommaEndsPrice", {{1, "1,5"}}, true, SetTotals{"1", "1"}},
    {"NegativeGross", {{1, "-100"}}, false, SetTotals{"-78", "-100"}},
    {"NetLargestFitting", {{1, "26858"}}, true, SetTotals{"26858", "32767"}},
    {"NetFirstOverflowing", {{1, "26859"}}, true, std::nullopt},
    {"GrossTopTieOverflows", {{1, "32767.5"}}, false, std::nullopt},
    {"GrossBottomTieFits", {{1, "-32768.5"}}, false, SetTotals{"-25559,04", "-32768"}},
    {"GrossBelowBottomOverflows", {{1, "-32768.6"}}, false, std::nullopt},
    {"OverflowBySumOfRows", {{1, "20000"}, {15, "20000"}}, false, std::nullopt},
    {"HexAboveSixteenBitsOverflows", {{1, "&HFFFF"}}, false, std::nullopt},
    {"HexTopFits", {{1, "&H7FFF"}}, false, SetTotals{"25558,26", "32767"}},
    {"InfinitePriceOverflows", {{1, "1e400"}}, true, std::nullopt},
    {"InfiniteSignedExponentOverflows", {{1, "1e+400"}}, false, std::nullopt},
    {"LoneAmpersandIsZero", {{1, "&"}, {2, "5"}}, true, SetTotals{"5", "6"}},
    {"InfinitiesCancelToNaN", {{1, "1e400"}, {2, "-1e400"}}, false, std::nullopt},
    {"OppositeRowsCancel", {{1, "30000"}, {2, "30000"}, {3, "-60000"}}, true, SetTotals{"0", "0"}},
    // (1 + 1e16) loses the 1 before -1e16 is added; another order would give 1.
    {"AddedLeftToRight", {{1, "1"}, {2, "1e16"}, {3, "-1e16"}}, false, SetTotals{"0", "0"}},
    {"WholeWindowOfPrices",
     {{1, "450"}, {2, "899.99"}, {3, "210"}, {4, "1 299"}, {5, "79,90"}, {6, "189zł"}, {7, "95"}, {8, "329.50"},
      {9, ""}, {10, "35"}, {11, "49"}, {12, "799"}, {13, "abc"}, {14, "12.5"}, {15, " "}},
     false, SetTotals{"3468,66", "4447"}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Inputs, ComputeSetTotalsTest, testing::ValuesIn(kTotalsCases), tables::ByRowName());

TEST(ComputeSetTotalsSeparatorTest, NetTextUsesTheGivenSeparator)
{
    SetPriceInput input;
    // netPrices keeps its default, and the expected 25.74 is 78 % of 33, so the test relies on
    // that default meaning gross prices. As a net price, 33 would come back without any separator
    // to check.
    input.prices[0] = "33";
    for (const std::string separator : {",", ".", "\u066b"}) {
        SCOPED_TRACE(separator);
        const SetTotalsResult result = ComputeSetTotals(input, separator);
        ASSERT_TRUE(std::holds_alternative<SetTotals>(result));
        EXPECT_EQ(std::get<SetTotals>(result).netText, "25" + separator + "74");
    }
}

class EveryRowCountsTest : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryRowCountsTest, PriceInRowIsAdded)
{
    SetPriceInput input;
    input.prices.fill("1");
    // GetParam is an index from 0. Fourteen ones and this 100 make 114 net, and 114 + 25.08 =
    // 139.08 rounds to 139 gross. If this row were left out the net total would be 14.
    input.prices[GetParam()] = "100";
    input.netPrices = true;
    const SetTotalsResult result = ComputeSetTotals(input, ",");
    ASSERT_TRUE(std::holds_alternative<SetTotals>(result));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(std::get<SetTotals>(result), (SetTotals{"114", "139"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryRowCountsTest, testing::Range<std::size_t>(0, PriceFieldCount),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Row" + std::to_string(info.param + 1);
                         });

} // namespace
} // namespace wycenix
