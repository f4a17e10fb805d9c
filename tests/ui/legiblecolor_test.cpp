// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The rule that keeps the window's one fixed text colour, the heading's dark
// green, legible on whatever background the user's theme gives the window.
#include "ui/legiblecolor.h"

#include "harness/formcases.h"
#include "tests/casenames.h"
#include "ui/web/markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace wycenix::testing {
using tables::PrintTo; // the cases by name
} // namespace wycenix::testing

namespace wycenix::ui {

void PrintTo(const Rgb& color, std::ostream* os)
{
    *os << '(' << int(color.red) << ", " << int(color.green) << ", " << int(color.blue) << ')';
}

namespace {

Rgb ToRgb(testing::Color color)
{
    return {static_cast<std::uint8_t>(color.red), static_cast<std::uint8_t>(color.green),
            static_cast<std::uint8_t>(color.blue)};
}

const ControlEntry& Heading()
{
    return *std::find_if(kControls.begin(), kControls.end(), [](const ControlEntry& c) { return c.name == "Label1"; });
}

class HeadingColor : public ::testing::TestWithParam<testing::HeadingColorCase> {};

TEST_P(HeadingColor, StaysDarkGreenWhereverItIsLegibleAndMovesJustFarEnoughElsewhere)
{
    const auto& c = GetParam();
    const Rgb background = ToRgb(c.background);
    const auto color = ControlTextColor(Heading(), background);
    ASSERT_TRUE(color.has_value()) << "the heading has a colour of its own";
    EXPECT_EQ(*color, ToRgb(c.heading));
    EXPECT_GE(ContrastRatio(*color, background), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, HeadingColor, ::testing::ValuesIn(testing::kHeadingColorCases),
                         tables::ByRowName());

TEST(LegibleColor, ContrastFollowsTheWcagFormula)
{
    const Rgb black = {0, 0, 0}, white = {255, 255, 255}, green = {0, 128, 0};
    EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(green, green), 1.0);
    EXPECT_NEAR(ContrastRatio(green, {0xF0, 0xF0, 0xF0}), 4.51, 0.005);
    EXPECT_NEAR(ContrastRatio(green, {0xEF, 0xEF, 0xEF}), 4.47, 0.005);
    EXPECT_NEAR(ContrastRatio(green, {0x7F, 0x7F, 0x7F}), 1.28, 0.005);
    EXPECT_NEAR(ContrastRatio(green, {0x35, 0x35, 0x35}), 2.39, 0.005);
}

TEST(LegibleColor, LargeTextNeedsThreeToOneOtherTextFourAndAHalf)
{
    EXPECT_EQ(MinimumContrast(FontOf(FontRole::Heading)), 3.0); // 15.75 pt bold
    EXPECT_EQ(MinimumContrast(FontOf(FontRole::Result)), 4.5);  // 11.25 pt bold
    EXPECT_EQ(MinimumContrast({.family = "Arial", .pointSize = 14.0, .bold = true}), 3.0);
    EXPECT_EQ(MinimumContrast({.family = "Arial", .pointSize = 14.0}), 4.5);
    EXPECT_EQ(MinimumContrast({.family = "Arial", .pointSize = 18.0}), 3.0);
}

// The page draws the message box's icon in colours of its own: its mark, a
// letter in the window's font, must stand out from the icon's face.
TEST(LegibleColor, TheDrawnIconsMarkIsLegibleOnItsFace)
{
    for (const web::IconLook& icon : web::kMessageIcons) {
        EXPECT_GE(ContrastRatio(icon.ink, icon.back), MinimumContrast(FontOf(FontRole::Window))) << icon.className;
    }
}

TEST(LegibleColor, ControlsWithoutAColourOfTheirOwnFollowTheTheme)
{
    for (const ControlEntry& control : kControls) {
        if (control.name != "Label1") {
            EXPECT_FALSE(ControlTextColor(control, {0x35, 0x35, 0x35})) << control.name;
        }
    }
}

TEST(LegibleColor, TakesTheOtherSideWhenItsOwnCannotReach)
{
    // Dark blue on a dark grey: even black would give only 3.5 : 1.
    const Rgb background = {100, 100, 100};
    const Rgb color = LegibleTextColor({0, 0, 128}, background, 4.5);
    EXPECT_GE(ContrastRatio(color, background), 4.5);
    EXPECT_GT(RelativeLuminance(color), RelativeLuminance(background));
    EXPECT_EQ(color.red, color.green) << "the hue stays blue";
    EXPECT_GT(color.blue, color.red);
}

TEST(LegibleColor, FallsBackToBlackOrWhiteWhenNoShadeReaches)
{
    EXPECT_EQ(LegibleTextColor({0, 128, 0}, {128, 128, 128}, 10.0), (Rgb{0, 0, 0}));
    EXPECT_EQ(LegibleTextColor({0, 128, 0}, {100, 100, 100}, 10.0), (Rgb{255, 255, 255}));
}

} // namespace
} // namespace wycenix::ui
