// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Everything about the look of the main window, as data: which controls it
// has, where they stand (in twips, 1/1440 inch), their captions and fonts.
// The window is built by walking these tables; nothing else repeats them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace wycenix::ui {

inline constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind { Label, TextBox, CheckBox, Frame, Button };

// What the window's four buttons do (ui/formcommands.h).
enum class Command { Compute, Clear, ShowAuthor, ShowProgram };

// What a control is for: as the commands see it, a price box, one of the two
// totals, the net-prices switch, or a button that runs a command; as a reader
// sees it, a text that captions no box is the window's heading, the
// instructions for filling it in, or the footnote to the "own element" rows.
// A label that captions a box says which (ControlEntry::buddy).
enum class Role { None, PriceBox, NetTotal, GrossTotal, NetPrices, Command, Heading, Instructions, Footnote };
enum class FontRole { Window, Heading, PriceBox, Result, Note };
enum class Align { Left, Center };

// A table indexed by an enum names the value of each of its rows (`key`):
// the build checks that row i is value i, so a value is its row's index.
template <typename Table>
consteval bool KeyedInOrder(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    }
    return true;
}

// The row of TABLE for KEY, at compile time: a value with no row does not
// build, so a value added to the enum is never read past the table's end.
template <typename Table, typename Key>
consteval const auto& RowFor(const Table& table, Key key)
{
    for (const auto& row : table) {
        if (row.key == key)
            return row;
    }
    throw "the table has no row for this value";
}

struct FontStyle {
    FontRole key = FontRole::Window;
    std::string_view family;
    double pointSize = 0.0;
    bool bold = false;
    bool underline = false;
};

inline constexpr auto kFonts = std::to_array<FontStyle>({
    {FontRole::Window, "Arial", 9.0, true, false}, // every control without a font of its own
    {FontRole::Heading, "Arial", 15.75, true, true},
    {FontRole::PriceBox, "MS Sans Serif", 8.25, false, false},
    {FontRole::Result, "Arial", 11.25, true, false},
    {FontRole::Note, "Times New Roman", 9.0, false, false},
});
static_assert(KeyedInOrder(kFonts), "kFonts holds one row a FontRole, in the enum's order");

// Out of range throws, and so does not build where it is a constant.
constexpr const FontStyle& FontOf(FontRole role) { return kFonts.at(static_cast<std::size_t>(role)); }

// Where a family is missing, the window asks for the others in turn, the
// metric-compatible ones first, so that the layout keeps its measure; a web
// page names the whole list, ending in the generic family.
struct FontSubstitute {
    std::string_view family;
    std::array<std::string_view, 4> others; // in order of preference; the rest empty
    std::string_view generic;
};
inline constexpr std::array<FontSubstitute, 3> kFontSubstitutes = {{
    {"Arial", {"Liberation Sans", "Arimo"}, "sans-serif"},
    {"Times New Roman", {"Liberation Serif", "Tinos"}, "serif"},
    {"MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"}, "sans-serif"},
}};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

using TextColor = std::optional<Rgb>;
inline constexpr TextColor kThemeTextColor = std::nullopt; // whatever the user's theme says
// The heading's colour, chosen for a light grey window; on other backgrounds
// it is kept legible (ui/legiblecolor.h).
inline constexpr Rgb kDarkGreen = {0, 128, 0};

struct ControlEntry {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    TwipRect rect{};
    std::string_view caption{};
    FontRole font = FontRole::Window;
    Align align = Align::Left;
    std::string_view buddy{}; // for a label: the box it names
    TextColor textColor = kThemeTextColor;
    Role role = Role::None;
    Command command = Command::Compute; // what a Role::Command button runs
};

inline constexpr std::string_view kFormTitle = "Wycenix";
inline constexpr int kFormClientWidth = 7980;
inline constexpr int kFormClientHeight = 7260;

// One row a component: a caption on the left, its price box beside it.
struct PriceRow {
    std::string_view label;
    std::string_view caption;
    std::string_view box;
    int labelLeft = 0; // the label's right edge stays put when this moves
    Align align = Align::Center;
};

inline constexpr int kPriceRowTop = 1440;
inline constexpr int kPriceRowPitch = 360;
inline constexpr TwipRect kPriceLabelRect = {0, 0, 1575, 255};
inline constexpr TwipRect kPriceBoxRect = {1560, 0, 1215, 285};

inline constexpr std::array<PriceRow, 15> kPriceRows = {{
    {"Label2", "płyta główna :", "Text1"},
    {"Label3", "procesor :", "Text2"},
    {"Label4", "pamiec RAM :", "Text3"},
    {"Label5", "karta grafiki :", "Text4"},
    {"Label6", "karta dzwiekowa :", "Text5"},
    {"Label7", "obudowa :", "Text6"},
    {"Label8", "CD/DVD/RW", "Text7"},
    {"Label9", "dysk twardy :", "Text8"},
    {"Label10", "stacja FDD :", "Text9"},
    {"Label11", "mysz :", "Text10", 120},
    {"Label12", "klawiatura :", "Text11"},
    {"Label13", "monitor :", "Text12"},
    {"Label14", "*własny element :", "Text13"},
    {"Label15", "*własny element :", "Text14"},
    {"Label16", "*własny element :", "Text15", 0, Align::Left},
}};

// In creation order, which is also the Tab order of the controls that take
// focus (after the price boxes) and the stacking order: the buttons come after
// the frame so that they stand in front of it.
// clang-format off
inline constexpr std::array<ControlEntry, 13> kOtherControls = {{
    // name, kind, {left, top, width, height}, caption, font, alignment, buddy, text colour, role, command
    {"Label1", ControlKind::Label, {120, 240, 7695, 855}, "ZŁÓŻ SWÓJ WŁASNY ZESTAW KOMPUTEROWY", FontRole::Heading,
     Align::Center, {}, kDarkGreen, Role::Heading},
    {"Label19", ControlKind::Label, {3240, 1440, 2535, 1935},
     "Ceny wpisywane powinny być cenami brutto, ale jeśli są cenami netto proszę o zaznaczenie odpowiedniej opcji "
     "cenny netto.",
     FontRole::Window, Align::Left, {}, kThemeTextColor, Role::Instructions},
    {"Label17", ControlKind::Label, {3840, 5280, 1335, 375}, "Cena netto", FontRole::Result, Align::Center, "Text16",
     kThemeTextColor},
    {"Text16", ControlKind::TextBox, {5160, 5280, 2655, 495}, {}, FontRole::Window, Align::Left, {}, kThemeTextColor,
     Role::NetTotal},
    {"Label18", ControlKind::Label, {3840, 5880, 1335, 375}, "Cena brutto", FontRole::Result, Align::Center, "Text17",
     kThemeTextColor},
    {"Text17", ControlKind::TextBox, {5160, 5880, 2655, 495}, {}, FontRole::Window, Align::Left, {}, kThemeTextColor,
     Role::GrossTotal},
    {"Check1", ControlKind::CheckBox, {3240, 3600, 1455, 495}, "ceny netto", FontRole::Window, Align::Left, {},
     kThemeTextColor, Role::NetPrices},
    {"Label20", ControlKind::Label, {3000, 6480, 4935, 735},
     "*własny element,wpisz tu cene dodatkowego elementu który nie został uwzględniony. Jeśli niema takiej potrzeby "
     "zostaw pole puste.",
     FontRole::Note, Align::Left, {}, kThemeTextColor, Role::Footnote},
    {"Frame1", ControlKind::Frame, {6480, 1440, 1335, 3615}, "OPCJE", FontRole::Window, Align::Left, {},
     kThemeTextColor},
    {"Command1", ControlKind::Button, {6600, 1800, 1095, 495}, "Oblicz", FontRole::Window, Align::Center, {},
     kThemeTextColor, Role::Command, Command::Compute},
    {"Command2", ControlKind::Button, {6600, 2400, 1095, 495}, "Wykasuj", FontRole::Window, Align::Center, {},
     kThemeTextColor, Role::Command, Command::Clear},
    {"Command3", ControlKind::Button, {6600, 3000, 1095, 495}, "o autorze", FontRole::Window, Align::Center, {},
     kThemeTextColor, Role::Command, Command::ShowAuthor},
    {"Command4", ControlKind::Button, {6600, 3600, 1095, 495}, "o programie", FontRole::Window, Align::Center, {},
     kThemeTextColor, Role::Command, Command::ShowProgram},
}};
// clang-format on

inline constexpr std::size_t kControlCount = kPriceRows.size() * 2 + kOtherControls.size();

consteval std::array<ControlEntry, kControlCount> MakeFormControls()
{
    std::array<ControlEntry, kControlCount> controls{};
    std::size_t next = 0;
    int top = kPriceRowTop;
    for (const PriceRow& row : kPriceRows) {
        const TwipRect label = {row.labelLeft, top, kPriceLabelRect.width - row.labelLeft, kPriceLabelRect.height};
        controls[next++] = {.name = row.label,
                            .kind = ControlKind::Label,
                            .rect = label,
                            .caption = row.caption,
                            .align = row.align,
                            .buddy = row.box};
        const TwipRect box = {kPriceBoxRect.left, top, kPriceBoxRect.width, kPriceBoxRect.height};
        controls[next++] = {.name = row.box,
                            .kind = ControlKind::TextBox,
                            .rect = box,
                            .font = FontRole::PriceBox,
                            .role = Role::PriceBox};
        top += kPriceRowPitch;
    }
    for (const ControlEntry& control : kOtherControls)
        controls[next++] = control;
    return controls;
}

// Every control of the window, in creation order.
inline constexpr std::array<ControlEntry, kControlCount> kFormControls = MakeFormControls();

// A front end's TABLE, keyed by ControlKind, as one row for each control in
// kFormControls' order, looked up as the program is built (RowFor).
template <const auto& table>
consteval auto RowForEachControl()
{
    std::array<std::remove_cvref_t<decltype(table[0])>, kControlCount> rows{};
    for (std::size_t i = 0; i < kControlCount; ++i)
        rows[i] = RowFor(table, kFormControls[i].kind);
    return rows;
}

// The controls the commands use, as indexes into kFormControls: every front
// end keeps its controls in the table's order and finds them here.
struct HasRole {
    Role role;
    constexpr bool operator()(const ControlEntry& c) const { return c.role == role; }
};
struct IsKind {
    ControlKind kind;
    constexpr bool operator()(const ControlEntry& c) const { return c.kind == kind; }
};

template <auto predicate>
consteval std::size_t CountControls()
{
    std::size_t count = 0;
    for (const ControlEntry& control : kFormControls)
        count += predicate(control) ? 1 : 0;
    return count;
}

// In table order.
template <auto predicate>
consteval std::array<std::size_t, CountControls<predicate>()> FindControls()
{
    std::array<std::size_t, CountControls<predicate>()> found{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kFormControls.size(); ++i) {
        if (predicate(kFormControls[i]))
            found[next++] = i;
    }
    return found;
}

// A role that one control alone has; a table with none or two does not build.
template <Role role>
consteval std::size_t OnlyControlWith()
{
    static_assert(CountControls<HasRole{role}>() == 1, "exactly one control must have this role");
    return FindControls<HasRole{role}>().front();
}

inline constexpr auto kPriceBoxes = FindControls<HasRole{Role::PriceBox}>(); // Text1..Text15, in row order
inline constexpr std::size_t kNetTotalBox = OnlyControlWith<Role::NetTotal>();
inline constexpr std::size_t kGrossTotalBox = OnlyControlWith<Role::GrossTotal>();
inline constexpr std::size_t kNetPricesSwitch = OnlyControlWith<Role::NetPrices>();
inline constexpr std::size_t kHeading = OnlyControlWith<Role::Heading>();
inline constexpr auto kTextBoxes = FindControls<IsKind{ControlKind::TextBox}>(); // Text1..Text17
inline constexpr auto kCommandButtons = FindControls<HasRole{Role::Command}>();

consteval bool FitsWholePixels(const TwipRect& r)
{
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 && r.width % kTwipsPerPixel == 0 &&
           r.height % kTwipsPerPixel == 0;
}

consteval bool AllFitWholePixels()
{
    for (const ControlEntry& control : kFormControls) {
        if (!FitsWholePixels(control.rect))
            return false;
    }
    return kFormClientWidth % kTwipsPerPixel == 0 && kFormClientHeight % kTwipsPerPixel == 0;
}
static_assert(AllFitWholePixels(), "a twip position that is no whole pixel would blur at 96 dpi");

// The boxes' names are what a user, a screen reader's script and the tests
// know them by (ids in the page, too): row n's box is Text<n>, and the two
// totals follow as Text16 and Text17.
consteval bool TextBoxesInNumberOrder()
{
    int expected = 1;
    for (std::size_t box : kTextBoxes) {
        const std::string_view name = kFormControls[box].name;
        int number = 0;
        for (char c : name.substr(4))
            number = number * 10 + (c - '0');
        if (!name.starts_with("Text") || number != expected++)
            return false;
    }
    for (std::size_t row = 0; row < kPriceBoxes.size(); ++row) {
        if (kPriceBoxes[row] != kTextBoxes[row])
            return false;
    }
    return true;
}
static_assert(TextBoxesInNumberOrder(), "text boxes must be created as Text1, Text2, ..., the price boxes first");

// Each command has exactly one button.
consteval bool EveryCommandOnce()
{
    for (Command command : {Command::Compute, Command::Clear, Command::ShowAuthor, Command::ShowProgram}) {
        int buttons = 0;
        for (std::size_t button : kCommandButtons)
            buttons += kFormControls[button].command == command ? 1 : 0;
        if (buttons != 1)
            return false;
    }
    return true;
}
static_assert(EveryCommandOnce(), "each command needs exactly one button");

// A text either captions a box or has a role of its own: a front end that
// lays the texts out anew (a page on a phone) places each by what it is.
consteval bool EveryTextHasARole()
{
    for (const ControlEntry& control : kFormControls) {
        const bool text = control.kind == ControlKind::Label;
        const bool ownRole =
            control.role == Role::Heading || control.role == Role::Instructions || control.role == Role::Footnote;
        if (text && control.buddy.empty() != ownRole)
            return false;
        if (!text && ownRole)
            return false;
    }
    return true;
}
static_assert(EveryTextHasARole(), "a label captions a box or is the heading, the instructions or the footnote");

// Every control's font has its row.
consteval bool EveryFontKnown()
{
    for (const ControlEntry& control : kFormControls) {
        if (static_cast<std::size_t>(control.font) >= kFonts.size())
            return false;
    }
    return true;
}
static_assert(EveryFontKnown(), "a control's font has no row in kFonts");

// Qt and Win32 read '&' in a button's caption as an access key and underline
// the letter after it; no caption carries one.
consteval bool NoAccessKeys()
{
    for (const ControlEntry& control : kFormControls) {
        if (control.caption.find('&') != std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(NoAccessKeys(), "a caption with '&' would show an access key");

} // namespace wycenix::ui
