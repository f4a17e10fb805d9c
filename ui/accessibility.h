// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader says of the window, once for every front end: each
// control's name and description, the window's description, and what is
// announced after a calculation. docs/using.md tells what a user hears.
#pragma once

#include "ui/formindexes.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wycenix::ui {

// A caption less the " :" that ends most of them: the eye needs it to tie
// the caption to its box, the ear hears only "dwukropek" after every name.
constexpr std::string_view AccessibleName(std::string_view caption)
{
    if (caption.ends_with(':'))
        caption.remove_suffix(1);
    while (caption.ends_with(' '))
        caption.remove_suffix(1);
    return caption;
}

// For each control, its name to a screen reader: a box is named by its
// label's caption, a check box or button by its own. A label that captions a
// box is named like it, since a screen reader reads a box's label, where it
// has one, in place of the box's name. The heading, the other texts and the
// frame keep their text as it stands (empty here).
consteval std::array<std::string_view, kControlCount> MakeAccessibleNames()
{
    std::array<std::string_view, kControlCount> names{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlKind kind = kControls[i].kind;
        if (kind == ControlKind::CheckBox || kind == ControlKind::Button)
            names[i] = AccessibleName(kControls[i].caption);
        if (kBuddies[i]) {
            names[i] = AccessibleName(kControls[i].caption);
            names[*kBuddies[i]] = names[i];
        }
    }
    return names;
}
inline constexpr auto kAccessibleNames = MakeAccessibleNames();

// A box without a name is only "napis" ("text") to a listener.
consteval bool EveryBoxNamed()
{
    for (std::size_t box : kTextBoxes) {
        if (kAccessibleNames[box].empty())
            return false;
    }
    return true;
}
static_assert(EveryBoxNamed(), "every text box needs a label that names it");

// Boxes of one name (the three "own element" rows) are told apart by their
// description, their place among them: "1 z 3", "2 z 3", "3 z 3". A control
// whose name is its own has none, and neither has a label: the focus never
// lands on one.
std::string AccessibleDescription(std::size_t control);

// The window's description, which a screen reader may read as the window
// opens, and does on request: how to fill it in.
inline constexpr std::string_view kFormDescription = kControls[OnlyControlWith<Role::Instructions>()].caption;

// Said after "Oblicz" has written both totals, without moving the focus:
// each total's name and its text, as "Cena netto 81,97. Cena brutto 100."
// (a comma may be the decimal separator, so the totals end in full stops).
std::string TotalsAnnouncement(std::string_view netText, std::string_view grossText);

} // namespace wycenix::ui
