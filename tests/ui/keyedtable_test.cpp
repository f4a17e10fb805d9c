// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The keyed tables' check, over small tables of its own: a table passes only
// with one row for every value of its enum, in the enum's order.
#include "ui/keyedtable.h"

#include <gtest/gtest.h>

#include <array>

// Outside the anonymous namespace, which clang spells with parentheses of
// its own, and with names that end in digits, as a cast's value does.
namespace boxes {
enum class Box { Text1, Text2, Text10, Text11, Text12 };
} // namespace boxes

namespace wycenix::ui {
namespace {

enum class Shade { Light, Medium, Dark };
enum class Single { Only };

struct ShadeRow {
    Shade key;
    int weight;
};
struct SingleRow {
    Single key;
};

constexpr std::array<ShadeRow, 3> kEveryShade{{{Shade::Light, 1}, {Shade::Medium, 2}, {Shade::Dark, 3}}};
constexpr std::array<ShadeRow, 2> kLastShadeMissing{{{Shade::Light, 1}, {Shade::Medium, 2}}};
constexpr std::array<ShadeRow, 2> kMiddleShadeMissing{{{Shade::Light, 1}, {Shade::Dark, 3}}};
constexpr std::array<ShadeRow, 3> kShadesSwapped{{{Shade::Light, 1}, {Shade::Dark, 3}, {Shade::Medium, 2}}};
constexpr std::array<ShadeRow, 4> kShadeTwice{
    {{Shade::Light, 1}, {Shade::Medium, 2}, {Shade::Dark, 3}, {Shade::Dark, 4}}};
constexpr std::array<SingleRow, 1> kTheOnlyValue{{{Single::Only}}};

TEST(KeyedTable, CountsTheEnumsNamedValues)
{
    EXPECT_EQ(keyed::ValueCount<Shade>(), 3u);
    EXPECT_EQ(keyed::ValueCount<Single>(), 1u);
    EXPECT_EQ(keyed::ValueCount<boxes::Box>(), 5u);
}

TEST(KeyedTable, TakesOnlyOneRowForEveryValueInOrder)
{
    EXPECT_TRUE(KeyedInOrder(kEveryShade));
    EXPECT_TRUE(KeyedInOrder(kTheOnlyValue));
    EXPECT_FALSE(KeyedInOrder(kLastShadeMissing)) << "a value added to the enum without its row";
    EXPECT_FALSE(KeyedInOrder(kMiddleShadeMissing));
    EXPECT_FALSE(KeyedInOrder(kShadesSwapped));
    EXPECT_FALSE(KeyedInOrder(kShadeTwice));
}

TEST(KeyedTable, FindsEachValuesRow)
{
    EXPECT_EQ(RowFor(kEveryShade, Shade::Light).weight, 1);
    EXPECT_EQ(RowFor(kEveryShade, Shade::Dark).weight, 3);
    EXPECT_EQ(RowFor(kShadesSwapped, Shade::Medium).weight, 2);
}

} // namespace
} // namespace wycenix::ui
