// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader is given to say, before any front end maps it: the
// front ends' own tests check that each hands it on (harness/formcases.h).
#include "tests/casenames.h"
#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <string_view>

namespace wycenix::ui {
namespace {

using tables::PrintTo;

// Checks the texts meant for a screen reader: names derived from captions, position texts for
// boxes that share a name, the announcement of the totals and the form's description.
// AccessibleName is tested on captions from a table, while the other tests look controls up by
// name through Control and compare what the layout table yields for them.
struct NameCase {
    const char* name;
    std::string_view caption;
    std::string_view spoken;
};

class AccessibleNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNameTest, TheCaptionLessItsColon) { EXPECT_EQ(AccessibleName(GetParam().caption), GetParam().spoken); }

// Only a colon at the end goes, along with the blank before it; "a:b" keeps its colon, and " :"
// leaves an empty name.
const NameCase kNameCases[] = {
    {"SpaceAndColon", "płyta główna :", "płyta główna"},
    {"NoColon", "CD/DVD/RW", "CD/DVD/RW"},
    {"ColonAlone", "monitor:", "monitor"},
    {"AsteriskKept", "*własny element :", "*własny element"},
    {"ColonInside", "a:b", "a:b"},
    {"OnlyAColon", " :", ""},
    {"Empty", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Captions, AccessibleNameTest, testing::ValuesIn(kNameCases), tables::ByRowName());

std::size_t Control(std::string_view name)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].name == name)
            return i;
    }
    // The failure is recorded without leaving the function, which must return a value. Index 0
    // lets the caller go on with a valid entry in a test that has already failed.
    ADD_FAILURE() << "no control " << name;
    return 0;
}

TEST(AccessibleDescription, OnlyBoxesOfOneNameAreNumbered)
{
    // Text13 to Text15 share one name, so each adds its place among the three; a box whose name is
    // its own gets an empty description.
    EXPECT_EQ(AccessibleDescription(Control("Text13")), "1 z 3");
    EXPECT_EQ(AccessibleDescription(Control("Text14")), "2 z 3");
    EXPECT_EQ(AccessibleDescription(Control("Text15")), "3 z 3");
    for (std::string_view alone : {"Text1", "Text12", "Text16", "Check1", "Command1", "Frame1"})
        EXPECT_EQ(AccessibleDescription(Control(alone)), "") << alone;
}

TEST(AccessibleName, ACaptionLabelIsNamedLikeItsBoxAndIsNotNumbered)
{
    EXPECT_EQ(kAccessibleNames[Control("Label2")], "płyta główna");
    EXPECT_EQ(kAccessibleNames[Control("Text1")], "płyta główna");
    EXPECT_EQ(kAccessibleNames[Control("Label17")], "Cena netto");
    EXPECT_EQ(AccessibleDescription(Control("Label14")), "");
    // Texts that caption nothing are read as they stand.
    EXPECT_EQ(kAccessibleNames[Control("Label1")], "");
    EXPECT_EQ(kAccessibleNames[Control("Frame1")], "");
}

TEST(TotalsAnnouncement, EachTotalByNameEndingInAFullStop)
{
    EXPECT_EQ(TotalsAnnouncement("81,97", "100"), "Cena netto 81,97. Cena brutto 100.");
    EXPECT_EQ(TotalsAnnouncement("0", "0"), "Cena netto 0. Cena brutto 0.");
}

TEST(FormDescription, IsTheInstructionsText)
{
    EXPECT_TRUE(kFormDescription.starts_with("Ceny wpisywane powinny być cenami brutto"));
    // Comparing with the caption of Label19 ties the spoken text to the shown one, so changing
    // just one of them fails here.
    EXPECT_EQ(kFormDescription, kControls[Control("Label19")].caption);
}

} // namespace
} // namespace wycenix::ui
