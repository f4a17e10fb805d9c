// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What the window must look like and do, written out by hand as the layout
// was drawn and as the commands are meant to work, independently of the
// tables the program is built from. The Qt tests, the Win32 tests and the
// browser tests (through windowcases) all walk these tables, so the three front
// ends are held to one set of cases.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wycenix::testing {

enum class Kind { Label, TextBox, CheckBox, Frame, Button };
enum class HAlign { Left, Center, None }; // None: a control without caption alignment

struct ControlCase {
    std::string_view name;
    Kind kind;
    int left, top, width, height; // twips
    std::string_view caption;
    std::string_view family;
    double pointSize;
    bool bold;
    bool underline;
    HAlign align;
};

// Every control of the window in the order the user meets them.
// clang-format off
inline constexpr auto kControlCases = std::to_array<ControlCase>({
    {"Label2", Kind::Label, 0, 1440, 1575, 255, "płyta główna :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text1", Kind::TextBox, 1560, 1440, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label3", Kind::Label, 0, 1800, 1575, 255, "procesor :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text2", Kind::TextBox, 1560, 1800, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label4", Kind::Label, 0, 2160, 1575, 255, "pamiec RAM :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text3", Kind::TextBox, 1560, 2160, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label5", Kind::Label, 0, 2520, 1575, 255, "karta grafiki :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text4", Kind::TextBox, 1560, 2520, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label6", Kind::Label, 0, 2880, 1575, 255, "karta dzwiekowa :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text5", Kind::TextBox, 1560, 2880, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label7", Kind::Label, 0, 3240, 1575, 255, "obudowa :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text6", Kind::TextBox, 1560, 3240, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label8", Kind::Label, 0, 3600, 1575, 255, "CD/DVD/RW", "Arial", 9.0, true, false, HAlign::Center},
    {"Text7", Kind::TextBox, 1560, 3600, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label9", Kind::Label, 0, 3960, 1575, 255, "dysk twardy :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text8", Kind::TextBox, 1560, 3960, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label10", Kind::Label, 0, 4320, 1575, 255, "stacja FDD :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text9", Kind::TextBox, 1560, 4320, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label11", Kind::Label, 120, 4680, 1455, 255, "mysz :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text10", Kind::TextBox, 1560, 4680, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label12", Kind::Label, 0, 5040, 1575, 255, "klawiatura :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text11", Kind::TextBox, 1560, 5040, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label13", Kind::Label, 0, 5400, 1575, 255, "monitor :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text12", Kind::TextBox, 1560, 5400, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label14", Kind::Label, 0, 5760, 1575, 255, "*własny element :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text13", Kind::TextBox, 1560, 5760, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label15", Kind::Label, 0, 6120, 1575, 255, "*własny element :", "Arial", 9.0, true, false, HAlign::Center},
    {"Text14", Kind::TextBox, 1560, 6120, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label16", Kind::Label, 0, 6480, 1575, 255, "*własny element :", "Arial", 9.0, true, false, HAlign::Left},
    {"Text15", Kind::TextBox, 1560, 6480, 1215, 285, "", "MS Sans Serif", 8.25, false, false, HAlign::None},
    {"Label1", Kind::Label, 120, 240, 7695, 855, "ZŁÓŻ SWÓJ WŁASNY ZESTAW KOMPUTEROWY", "Arial", 15.75, true, true,
     HAlign::Center},
    {"Label19", Kind::Label, 3240, 1440, 2535, 1935,
     "Ceny wpisywane powinny być cenami brutto, ale jeśli są cenami netto proszę o zaznaczenie odpowiedniej opcji "
     "cenny netto.",
     "Arial", 9.0, true, false, HAlign::Left},
    {"Check1", Kind::CheckBox, 3240, 3600, 1455, 495, "ceny netto", "Arial", 9.0, true, false, HAlign::None},
    {"Label17", Kind::Label, 3840, 5280, 1335, 375, "Cena netto", "Arial", 11.25, true, false, HAlign::Center},
    {"Text16", Kind::TextBox, 5160, 5280, 2655, 495, "", "Arial", 9.0, true, false, HAlign::None},
    {"Label18", Kind::Label, 3840, 5880, 1335, 375, "Cena brutto", "Arial", 11.25, true, false, HAlign::Center},
    {"Text17", Kind::TextBox, 5160, 5880, 2655, 495, "", "Arial", 9.0, true, false, HAlign::None},
    {"Label20", Kind::Label, 3000, 6480, 4935, 735,
     "*własny element,wpisz tu cene dodatkowego elementu który nie został uwzględniony. Jeśli niema takiej potrzeby "
     "zostaw pole puste.",
     "Times New Roman", 9.0, false, false, HAlign::Left},
    {"Frame1", Kind::Frame, 6480, 1440, 1335, 3615, "OPCJE", "Arial", 9.0, true, false, HAlign::None},
    {"Command1", Kind::Button, 6600, 1800, 1095, 495, "Oblicz", "Arial", 9.0, true, false, HAlign::None},
    {"Command2", Kind::Button, 6600, 2400, 1095, 495, "Wykasuj", "Arial", 9.0, true, false, HAlign::None},
    {"Command3", Kind::Button, 6600, 3000, 1095, 495, "o autorze", "Arial", 9.0, true, false, HAlign::None},
    {"Command4", Kind::Button, 6600, 3600, 1095, 495, "o programie", "Arial", 9.0, true, false, HAlign::None},
});
// clang-format on

inline constexpr int kClientWidthTwips = 7980;
inline constexpr int kClientHeightTwips = 7260;
inline constexpr std::string_view kTitle = "Wycenix";

// Where Tab leads from Text1, all the way round.
// clang-format off
inline constexpr auto kTabOrder = std::to_array<std::string_view>({
    "Text2",  "Text3",  "Text4",  "Text5",  "Text6",    "Text7",    "Text8",    "Text9",
    "Text10", "Text11", "Text12", "Text13", "Text14",   "Text15",   "Text16",   "Text17",
    "Check1", "Command1", "Command2", "Command3", "Command4", "Text1",
});
// clang-format on

// The name a screen reader gives each box and control, and its description:
// a box's caption less its " :", and for the boxes of one name, their place.
struct AccessibleNameCase {
    std::string_view control;
    std::string_view name;
    std::string_view description = {};
};
// clang-format off
inline constexpr auto kAccessibleNameCases = std::to_array<AccessibleNameCase>({
    {"Text1", "płyta główna"},   {"Text2", "procesor"},        {"Text3", "pamiec RAM"},
    {"Text4", "karta grafiki"},  {"Text5", "karta dzwiekowa"}, {"Text6", "obudowa"},
    {"Text7", "CD/DVD/RW"},      {"Text8", "dysk twardy"},     {"Text9", "stacja FDD"},
    {"Text10", "mysz"},          {"Text11", "klawiatura"},     {"Text12", "monitor"},
    {"Text13", "*własny element", "1 z 3"}, {"Text14", "*własny element", "2 z 3"},
    {"Text15", "*własny element", "3 z 3"},
    {"Text16", "Cena netto"},    {"Text17", "Cena brutto"},    {"Check1", "ceny netto"},
});
// clang-format on

// What a screen reader says of the window as it opens, and after "Oblicz"
// with one price of 100 (gross prices).
inline constexpr std::string_view kFormDescription =
    "Ceny wpisywane powinny być cenami brutto, ale jeśli są cenami netto proszę o zaznaczenie odpowiedniej opcji "
    "cenny netto.";
inline constexpr std::string_view kAnnouncementOf100 = "Cena netto 78. Cena brutto 100.";

// Neither key may press a button, wherever the focus is.
enum class Key { Enter, KeypadEnter, Escape };
struct KeyCase {
    std::string_view name;
    std::string_view focus;
    Key key;
};
inline constexpr auto kKeyCases = std::to_array<KeyCase>({
    {"Enter in a price box", "Text1", Key::Enter},
    {"keypad Enter in a price box", "Text1", Key::KeypadEnter},
    {"Escape in a price box", "Text1", Key::Escape},
    {"Enter in the gross box", "Text17", Key::Enter},
    {"Enter on the check box", "Check1", Key::Enter},
    {"Enter on Wykasuj", "Command2", Key::Enter},
});

using Prices = std::array<std::string_view, 15>; // Text1..Text15; rows not named stay empty

// "Oblicz" with these prices writes these totals. Net totals are written here
// with a comma; a test under another locale expects its own separator.
struct ComputeCase {
    std::string_view name;
    Prices prices;
    bool netPrices;
    std::string_view net;
    std::string_view gross;
};
// clang-format off
inline constexpr auto kComputeCases = std::to_array<ComputeCase>({
    {"all empty, gross prices", {}, false, "0", "0"},
    {"all empty, net prices", {}, true, "0", "0"},
    {"100 gross", {"100"}, false, "78", "100"},
    {"100 net", {"100"}, true, "100", "122"},
    {"33 gross hides the binary trace", {"33"}, false, "25,74", "33"},
    {"101.5 gross, net from rounded gross", {"101.5"}, false, "79,56", "102"},
    {"tenths net", {"0.1", "0.2", "0.3"}, true, "0,6", "1"},
    // net + 22 % of net is exactly 3.5 and goes up to 4; net * 1.22 would give 3.
    {"net plus its share, not times 1.22", {"2.8688524590163933"}, true, "2,86885245901639", "4"},
    {"comma ends a price", {"1,5"}, true, "1", "1"},
    {"typed junk around prices", {" 1 299 zł", "abc", "12.5e1", "&H10"}, false, "1123,2", "1440"},
    {"lone ampersand is no number", {"&", "&H", "&O8", "5"}, true, "5", "6"},
    {"own elements count", {"", "", "", "", "", "", "", "", "", "", "", "", "10", "20", "30"}, true, "60", "73"},
    {"largest net that fits", {"26858"}, true, "26858", "32767"},
    {"lowest gross that fits", {"-32768.5"}, false, "-25559,04", "-32768"},
    {"Polish letters and control characters", {"ąęłóż\u0001\u200b", "\U0001F4BB 5"}, false, "0", "0"},
    {"tab and line feed inside a price", {"1\t2\n3"}, false, "95,94", "123"},
    {"every row filled", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, false,
     "93,6", "120"},
});
// clang-format on

// "Oblicz" with these prices cannot show a gross total: the totals stay, and a
// warning says why.
struct OverflowCase {
    std::string_view name;
    Prices prices;
    bool netPrices;
};
inline constexpr auto kOverflowCases = std::to_array<OverflowCase>({
    {"net 26859", {"26859"}, true},
    {"gross 32767.5", {"32767.5"}, false},
    {"gross below -32768.5", {"-32768.6"}, false},
    {"sum of two rows", {"20000", "20000"}, false},
    {"beyond the double range", {"1e999"}, true},
    {"beyond the double range, signed exponent", {"1e+400"}, false},
    {"infinities cancel", {"1e999", "-1e999"}, false},
});

// The heading's colour on the backgrounds a theme may give the window, by the
// rule that ui/legiblecolor.h states.
struct Color {
    int red, green, blue;
    friend constexpr bool operator==(const Color&, const Color&) = default;
};
struct HeadingColorCase {
    std::string_view name;
    Color background;
    Color heading;
};
inline constexpr Color kDarkGreen = {0, 128, 0};
// clang-format off
inline constexpr auto kHeadingColorCases = std::to_array<HeadingColorCase>({
    {"Windows button face", {0xF0, 0xF0, 0xF0}, kDarkGreen}, // 4.51 : 1
    {"Qt light window", {0xEF, 0xEF, 0xEF}, kDarkGreen},     // 4.47 : 1
    {"white", {0xFF, 0xFF, 0xFF}, kDarkGreen},
    {"classic grey", {0xC0, 0xC0, 0xC0}, {0, 123, 0}},   // 2.82 : 1 darkened to 3.01 : 1
    {"mid grey", {0x7F, 0x7F, 0x7F}, {0, 64, 0}},        // 1.28 : 1 darkened to 3.03 : 1
    {"GTK dark grey", {0x35, 0x35, 0x35}, {0, 147, 0}},  // 2.39 : 1 lightened to 3.02 : 1
    {"web page dark", {0x2B, 0x2B, 0x2B}, {0, 135, 0}},  // 2.76 : 1 lightened to 3.01 : 1
    {"near black", {0x22, 0x20, 0x20}, kDarkGreen},      // 3.15 : 1
    {"black", {0x00, 0x00, 0x00}, kDarkGreen},           // 4.09 : 1
    // Coloured faces, where red and blue weigh differently in luminance: a
    // rule that mixed up their weights would keep the green on maroon (3.12 : 1
    // instead of 2.13) and move it on navy (2.13 instead of 3.12).
    {"maroon", {0x80, 0x00, 0x00}, {0, 156, 0}},          // 2.13 : 1 lightened to 3.00 : 1
    {"navy", {0x00, 0x00, 0x80}, kDarkGreen},             // 3.12 : 1
    {"light steel blue", {0x99, 0xB4, 0xD1}, {0, 110, 0}}, // 2.40 : 1 darkened to 3.03 : 1
    {"pink", {0xFF, 0xB0, 0xB0}, {0, 126, 0}},            // 2.96 : 1 darkened to 3.03 : 1
});
// clang-format on

enum class Icon { Information, Warning };

struct MessageCase {
    std::string_view name;
    std::string_view price; // typed into Text1 first
    std::string_view button;
    Icon icon;
    std::string_view title;
    std::string_view text;
};
inline constexpr std::string_view kOverflowText = "Cena brutto nie mieści się w zakresie od -32768 do 32767.\n"
                                                  "Sprawdź wpisane ceny.";
inline constexpr auto kMessageCases = std::to_array<MessageCase>({
    {"author box", "", "Command3", Icon::Information, "o autorze", "Autor: Wendoryk"},
    // A bare line feed between the two sentences, so they stand on two lines.
    {"program box", "", "Command4", Icon::Information, "o programie",
     "Progarm obliczający koszt całego zestawu komputerowego\nŻycze miłej pracy z programem"},
    {"overflow warning", "40000", "Command1", Icon::Warning, "Wycenix", kOverflowText},
});

// What the page says when its module cannot run (its files not found, no
// WebAssembly in the browser): the text in its own message box, and, with
// JavaScript off, on one line in the window.
struct NotRunningCase {
    Icon icon;
    std::string_view title;
    std::string_view text;
};
inline constexpr NotRunningCase kNotRunning = {
    Icon::Warning, "Wycenix",
    "Kalkulator nie działa: przeglądarka nie uruchomiła jego programu (JavaScript i WebAssembly).\n"
    "Odśwież stronę albo otwórz ją w innej przeglądarce."};

} // namespace wycenix::testing
