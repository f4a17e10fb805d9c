// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The page's fixed style sheets name what the tables decide by names of their
// own ($form, $textbox, ...), which the page writer fills in from the tables;
// a sheet that names something the tables do not know, or that writes out
// an id, a class or an element of theirs, is refused, so that no rule can be
// left matching nothing after a table changes.
#include "ui/web/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace wycenix::ui::web {
namespace {

struct SheetCase {
    const char* name;
    std::string_view sheet;
    std::string_view problem; // what the refusal says, in part; empty: accepted
};

const SheetCase kSheetCases[] = {
    {"NamesOfTheTables", "$form $control { } $form $text$control, $form $caption$control { }", ""},
    {"EveryControlsElement", "$form $textbox, $form $check $checkbox, $form $button, $form $frame $legend { }", ""},
    {"TheMessageBox", "$message $message-title, $message $message-text, $message $message-ok, $message $icon { }", ""},
    {"RulesOfThePageItself", ":root { color-scheme: light dark; } body { margin: 0; }", ""},
    {"WordsInCommentsAndDeclarations", "/* #Form1 fieldset $nosuch */ $form::before { content: \"fieldset p\"; }", ""},
    {"ALongerClassName", "$form .controls { }", ""},
    {"AnUnknownName", "$form $nosuch { }", "$nosuch names nothing"},
    {"TheFormsIdWrittenOut", "#Form1 $control { }", "\"#Form1\""},
    {"TheMessagesIdWrittenOut", "#Message { }", "\"#Message\""},
    {"AClassWrittenOut", "$form .control { }", "\".control\""},
    {"AnElementWrittenOut", "$form fieldset { }", "\"fieldset\""},
    {"AnInputWrittenOut", "$form $check input { }", "\"input\""},
    {"AnElementAfterACombinator", "$form>legend { }", "\"legend\""},
    {"AnElementInAPseudoClass", "$message :not(p) { }", "\"p\""},
    {"AnElementInsideAMediaQuery", "@media (max-width: 10px) { $form div { } }", "\"div\""},
};

class FixedSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FixedSheet, IsRefusedExactlyWhereItWouldNotFollowTheTables)
{
    const SheetCase& c = GetParam();
    const std::string problem = SheetProblem(c.sheet);
    if (c.problem.empty())
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(c.problem), std::string::npos) << "the refusal says: " << problem;
}

INSTANTIATE_TEST_SUITE_P(Sheets, FixedSheet, ::testing::ValuesIn(kSheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EscapeCase {
    const char* name;
    std::string_view text;
    std::string_view escaped;
};

const EscapeCase kEscapeCases[] = {
    {"PlainPolish", "Wyczyść pola: ceny netto", "Wyczyść pola: ceny netto"},
    {"MarkupCharacters", "<b>&\"x\"</b>", "&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;"},
    {"AnEntityAlready", "&amp;", "&amp;amp;"},
    {"ASingleQuote", "it's", "it's"},
    {"Empty", "", ""},
};

class EscapedText : public ::testing::TestWithParam<EscapeCase> {};

// State: a text of the tables. Expected: what HTML would read as markup is
// written as a character reference, in text and in a quoted attribute.
TEST_P(EscapedText, ReadsAsTheTextItself) { EXPECT_EQ(Escaped(GetParam().text), GetParam().escaped); }

INSTANTIATE_TEST_SUITE_P(Texts, EscapedText, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// State: a fixed rule for each kind of control. Expected: the page's sheet
// holds each under the tables' own id, class and element, the one-column
// rules inside the media query.
TEST(PageSheet, FillsInTheTablesSelectors)
{
    const std::string sheet =
        FormStyle("$form $textbox { a: 1; } $form $caption$control { b: 2; }", "$form $check $checkbox { c: 3; }");
    EXPECT_NE(sheet.find("#Form1 input[type=\"text\"] { a: 1; }"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("#Form1 label.control { b: 2; }"), std::string::npos) << sheet;
    const std::size_t media = sheet.find("@media (max-width:");
    const std::size_t narrow = sheet.find("#Form1 .check input[type=\"checkbox\"] { c: 3; }");
    ASSERT_NE(narrow, std::string::npos) << sheet;
    EXPECT_LT(media, narrow);
    EXPECT_EQ(sheet.find('$'), std::string::npos) << sheet;
}

} // namespace
} // namespace wycenix::ui::web
