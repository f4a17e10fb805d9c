// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window as HTML and CSS, made from the layout tables at build time by
// sitegen: every control an element whose id is the control's name, inside
// one container named as the window (kFormName), placed and lettered by a
// rule of its own. The rules that no table decides are style sheets of their
// own (ui/web/*.css); these are the page's tables.
#pragma once

#include "ui/formcommands.h"

#include <array>
#include <string>
#include <string_view>

namespace wycenix::ui::web {

inline constexpr std::string_view kForm = kFormName;
// The one message box, shown and filled by the module; OK closes it.
inline constexpr std::string_view kMessage = "Message";
inline constexpr std::string_view kMessageTitle = "MessageTitle";
inline constexpr std::string_view kMessageIcon = "MessageIcon";
inline constexpr std::string_view kMessageText = "MessageText";
inline constexpr std::string_view kMessageOk = "MessageOk";
// Its elements: the title, the text and the OK button.
inline constexpr std::string_view kMessageTitleTag = "h2";
inline constexpr std::string_view kMessageTextTag = "p";
inline constexpr std::string_view kMessageOkTag = "button";
// OK, which takes the focus, is described by the title and the text: a
// screen reader reads them as the box opens.
inline std::string MessageOkDescribedBy() { return std::string(kMessageTitle).append(" ").append(kMessageText); }
// What a screen reader is told after "Oblicz": a polite live region that
// takes no room on the screen.
inline constexpr std::string_view kAnnouncement = "Announcement";
// The element that holds a control's description (ui/accessibility.h): the
// control's id and this.
inline constexpr std::string_view kDescriptionSuffix = "Description";
// The part of a caption that names its box, where the caption has more (its
// " :"): the label's id and this.
inline constexpr std::string_view kNameSuffix = "Name";
// What the page says when it cannot compute: its module's script or its
// WebAssembly did not load or start, or it stopped (the page's loader shows
// it, hosttools/sitegen.cpp), or the browser runs no scripts (a line in the
// window, in a <noscript>: kNoScriptTag). It names both, as a user can turn
// either off.
inline constexpr Message kNotRunningMessage = {MessageIcon::Warning, kFormTitle,
                                               "Kalkulator nie działa: przeglądarka nie uruchomiła jego programu "
                                               "(JavaScript i WebAssembly).\n"
                                               "Odśwież stronę albo otwórz ją w innej przeglądarce."};
inline constexpr std::string_view kNoScriptTag = "noscript";
// The element of a label that names a box: a <label> for it.
inline constexpr std::string_view kCaptionTag = "label";
// The classes the style sheets give: every control; a check box's label; the
// message box's icon, which has its kind's class beside it.
inline constexpr std::string_view kControlClass = "control";
inline constexpr std::string_view kCheckClass = "check";
inline constexpr std::string_view kIconClass = "icon";

// The message box's icon, which the page draws itself: what a screen reader
// calls it, its class, the mark it shows, its corners and its colours.
struct IconLook {
    MessageIcon key;
    std::string_view name;
    std::string_view className;
    std::string_view mark;
    std::string_view corners; // CSS border-radius
    Rgb back;
    Rgb ink;
};
inline constexpr auto kMessageIcons = std::to_array<IconLook>({
    {MessageIcon::Information, "Informacja", "information", "i", "50%", {0x1F, 0x5F, 0xBF}, {0xFF, 0xFF, 0xFF}},
    {MessageIcon::Warning, "Ostrzeżenie", "warning", "!", "0.2em", {0xFF, 0xD2, 0x00}, {0x00, 0x00, 0x00}},
});
static_assert(KeyedInOrder(kMessageIcons), "kMessageIcons holds one row for each MessageIcon, in the enum's order");

constexpr const IconLook& IconOf(MessageIcon icon) { return kMessageIcons.at(static_cast<std::size_t>(icon)); }
inline std::string IconClasses(MessageIcon icon)
{
    return std::string(kIconClass).append(" ").append(IconOf(icon).className);
}

// Below the window's own width the page lays the controls out in one column,
// in the Tab order, each caption beside its box.
inline constexpr int kNarrowBelowPx = TwipsToPixels(kFormClientWidth);

// Where in that column a text that captions no box goes: before the price
// rows, or after everything (CSS order, against the boxes' 0).
struct NarrowPlace {
    Role key;
    int order;
};
inline constexpr auto kNarrowPlaces = std::to_array<NarrowPlace>({
    {Role::Heading, -1},
    {Role::Instructions, -1},
    {Role::Footnote, 1},
});

// The page's own faces: the window's background and text in the light and
// the dark colour scheme. The heading's colour is worked out against each
// when the site is built.
struct Scheme {
    std::string_view media; // empty: always
    Rgb face;
    Rgb text;
};
inline constexpr auto kSchemes = std::to_array<Scheme>({
    {{}, {0xF0, 0xF0, 0xF0}, {0x00, 0x00, 0x00}},                             // Windows' button face
    {"(prefers-color-scheme: dark)", {0x2B, 0x2B, 0x2B}, {0xE8, 0xE8, 0xE8}}, // a dark page's
});

std::string FormMarkup();
std::string MessageMarkup();
// The fixed sheets name what the tables decide (an id, a class, a control's
// element) by a name of their own, $form, $control, $textbox..., which the
// tables' selector replaces (SheetNames in markup.cpp): they follow the
// tables. What is wrong with a fixed SHEET, empty for nothing: a name no
// table knows, or an id, class or element of the tables written out.
std::string SheetProblem(std::string_view sheet);
// The page's whole sheet: SHEET, the rules no table decides, then the
// tables' own, then NARROW, the fixed rules of the one-column layout, with
// the tables' for it, below the window's width. Both fixed sheets are
// without SheetProblem.
std::string FormStyle(std::string_view sheet, std::string_view narrow);
// TEXT as HTML text or attribute value.
std::string Escaped(std::string_view text);

} // namespace wycenix::ui::web
