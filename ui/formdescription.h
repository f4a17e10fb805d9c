// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The main window as data: which controls it has, where they stand (in
// twips, 1/1440 inch), their captions, fonts and colours, and what each is
// for. Edit the window here; ui/formlayout.h builds the whole table from
// these rows and checks it.
#pragma once

#include "ui/keyedtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

namespace wycenix::ui {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = kTwipsPerInch / 96; // 15, at 96 dots per inch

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
static_assert(KeyedInOrder(kFonts), "kFonts holds one row for each FontRole, in the enum's order");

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
inline constexpr auto kFontSubstitutes = std::to_array<FontSubstitute>({
    {"Arial", {"Liberation Sans", "Arimo"}, "sans-serif"},
    {"Times New Roman", {"Liberation Serif", "Tinos"}, "serif"},
    {"MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"}, "sans-serif"},
});

// FAMILY and its stand-ins (kFontSubstitutes), in the order a window asks for
// them, and the generic family a page ends its list with: none where the
// table has no stand-ins for it.
struct FontChoice {
    std::array<std::string_view, 1 + std::tuple_size_v<decltype(FontSubstitute::others)>> names{};
    std::size_t count = 0;
    std::string_view generic{};
    constexpr std::span<const std::string_view> InOrder() const { return {names.data(), count}; }
};

constexpr FontChoice FamiliesFor(std::string_view family)
{
    FontChoice families;
    families.names[families.count++] = family;
    for (const FontSubstitute& s : kFontSubstitutes) {
        if (s.family != family)
            continue;
        for (std::string_view other : s.others) {
            if (!other.empty())
                families.names[families.count++] = other;
        }
        families.generic = s.generic;
        break; // one row a family
    }
    return families;
}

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

// Whether Enter and Escape press buttons: no. No button is the window's
// default or cancel button, and Enter does not press even the focused one
// (the Space bar does), so a key meant for a price box never runs a command.
// Each front end maps this onto its toolkit.
inline constexpr bool kEnterAndEscapePressButtons = false;

// The window's name, which a toolkit that names its objects (Qt) and the page
// (its container's id) give it, and its title.
inline constexpr std::string_view kFormName = "Form1";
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

inline constexpr auto kPriceRows = std::to_array<PriceRow>({
    {.label = "Label2", .caption = "płyta główna :", .box = "Text1"},
    {.label = "Label3", .caption = "procesor :", .box = "Text2"},
    {.label = "Label4", .caption = "pamiec RAM :", .box = "Text3"},
    {.label = "Label5", .caption = "karta grafiki :", .box = "Text4"},
    {.label = "Label6", .caption = "karta dzwiekowa :", .box = "Text5"},
    {.label = "Label7", .caption = "obudowa :", .box = "Text6"},
    {.label = "Label8", .caption = "CD/DVD/RW", .box = "Text7"},
    {.label = "Label9", .caption = "dysk twardy :", .box = "Text8"},
    {.label = "Label10", .caption = "stacja FDD :", .box = "Text9"},
    {.label = "Label11", .caption = "mysz :", .box = "Text10", .labelLeft = 120},
    {.label = "Label12", .caption = "klawiatura :", .box = "Text11"},
    {.label = "Label13", .caption = "monitor :", .box = "Text12"},
    {.label = "Label14", .caption = "*własny element :", .box = "Text13"},
    {.label = "Label15", .caption = "*własny element :", .box = "Text14"},
    {.label = "Label16", .caption = "*własny element :", .box = "Text15", .align = Align::Left},
});

// In creation order, which is also the Tab order of the controls that take
// focus (after the price boxes) and the stacking order: the buttons come after
// the frame so that they stand in front of it.
inline constexpr auto kOtherControls = std::to_array<ControlEntry>({
    {.name = "Label1",
     .kind = ControlKind::Label,
     .rect = {120, 240, 7695, 855},
     .caption = "ZŁÓŻ SWÓJ WŁASNY ZESTAW KOMPUTEROWY",
     .font = FontRole::Heading,
     .align = Align::Center,
     .textColor = kDarkGreen,
     .role = Role::Heading},
    {.name = "Label19",
     .kind = ControlKind::Label,
     .rect = {3240, 1440, 2535, 1935},
     .caption = "Ceny wpisywane powinny być cenami brutto, ale jeśli są cenami netto proszę o zaznaczenie "
                "odpowiedniej opcji cenny netto.",
     .role = Role::Instructions},
    {.name = "Label17",
     .kind = ControlKind::Label,
     .rect = {3840, 5280, 1335, 375},
     .caption = "Cena netto",
     .font = FontRole::Result,
     .align = Align::Center,
     .buddy = "Text16"},
    {.name = "Text16", .kind = ControlKind::TextBox, .rect = {5160, 5280, 2655, 495}, .role = Role::NetTotal},
    {.name = "Label18",
     .kind = ControlKind::Label,
     .rect = {3840, 5880, 1335, 375},
     .caption = "Cena brutto",
     .font = FontRole::Result,
     .align = Align::Center,
     .buddy = "Text17"},
    {.name = "Text17", .kind = ControlKind::TextBox, .rect = {5160, 5880, 2655, 495}, .role = Role::GrossTotal},
    {.name = "Check1",
     .kind = ControlKind::CheckBox,
     .rect = {3240, 3600, 1455, 495},
     .caption = "ceny netto",
     .role = Role::NetPrices},
    {.name = "Label20",
     .kind = ControlKind::Label,
     .rect = {3000, 6480, 4935, 735},
     .caption = "*własny element,wpisz tu cene dodatkowego elementu który nie został uwzględniony. Jeśli niema "
                "takiej potrzeby zostaw pole puste.",
     .font = FontRole::Note,
     .role = Role::Footnote},
    {.name = "Frame1", .kind = ControlKind::Frame, .rect = {6480, 1440, 1335, 3615}, .caption = "OPCJE"},
    {.name = "Command1",
     .kind = ControlKind::Button,
     .rect = {6600, 1800, 1095, 495},
     .caption = "Oblicz",
     .align = Align::Center,
     .role = Role::Command,
     .command = Command::Compute},
    {.name = "Command2",
     .kind = ControlKind::Button,
     .rect = {6600, 2400, 1095, 495},
     .caption = "Wykasuj",
     .align = Align::Center,
     .role = Role::Command,
     .command = Command::Clear},
    {.name = "Command3",
     .kind = ControlKind::Button,
     .rect = {6600, 3000, 1095, 495},
     .caption = "o autorze",
     .align = Align::Center,
     .role = Role::Command,
     .command = Command::ShowAuthor},
    {.name = "Command4",
     .kind = ControlKind::Button,
     .rect = {6600, 3600, 1095, 495},
     .caption = "o programie",
     .align = Align::Center,
     .role = Role::Command,
     .command = Command::ShowProgram},
});

} // namespace wycenix::ui
