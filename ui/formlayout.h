// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Everything about the look of the main window, as one table in creation
// order (kControls), built from the rows of ui/formdescription.h; the
// indexes by which the commands and the front ends find their controls; and
// the checks that keep the rows consistent. The window is built by walking
// this table; nothing else repeats it.
#pragma once

#include "ui/formdescription.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace wycenix::ui {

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
inline constexpr std::array<ControlEntry, kControlCount> kControls = MakeFormControls();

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

// A front end's TABLE, keyed by ControlKind, as one row for each control in
// kControls' order, looked up as the program is built (RowFor).
template <const auto& table>
consteval auto RowForEachControl()
{
    std::array<std::remove_cvref_t<decltype(table[0])>, kControlCount> rows{};
    for (std::size_t i = 0; i < kControlCount; ++i)
        rows[i] = RowFor(table, kControls[i].kind);
    return rows;
}

// The controls the commands use, as indexes into kControls: every front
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
    for (const ControlEntry& control : kControls)
        count += predicate(control) ? 1 : 0;
    return count;
}

// In table order.
template <auto predicate>
consteval std::array<std::size_t, CountControls<predicate>()> FindControls()
{
    std::array<std::size_t, CountControls<predicate>()> found{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (predicate(kControls[i]))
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
inline constexpr auto kFrames = FindControls<IsKind{ControlKind::Frame}>();

// For each control, the box it names (a label's buddy), as an index; a
// buddy that is no control of the window does not build.
consteval std::array<std::optional<std::size_t>, kControlCount> MakeBuddies()
{
    std::array<std::optional<std::size_t>, kControlCount> buddies{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].buddy.empty())
            continue;
        for (std::size_t j = 0; j < kControlCount; ++j) {
            if (kControls[j].name == kControls[i].buddy)
                buddies[i] = j;
        }
        if (!buddies[i])
            throw "a label names a box the window does not have";
    }
    return buddies;
}
inline constexpr auto kBuddies = MakeBuddies();

consteval bool FitsWholePixels(const TwipRect& r)
{
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 && r.width % kTwipsPerPixel == 0 &&
           r.height % kTwipsPerPixel == 0;
}

consteval bool AllFitWholePixels()
{
    for (const ControlEntry& control : kControls) {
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
        const std::string_view name = kControls[box].name;
        if (!name.starts_with("Text"))
            return false;
        int number = 0;
        for (char c : name.substr(4)) {
            if (c < '0' || c > '9')
                return false;
            number = number * 10 + (c - '0');
        }
        if (number != expected++)
            return false;
    }
    for (std::size_t row = 0; row < kPriceBoxes.size(); ++row) {
        if (kPriceBoxes[row] != kTextBoxes[row])
            return false;
    }
    return true;
}
static_assert(TextBoxesInNumberOrder(), "text boxes must be created as Text1, Text2, ..., the price boxes first");

// Each command has exactly one button, and each button its own command.
consteval bool EveryCommandOnce()
{
    constexpr std::size_t commands = keyed::ValueCount<Command>();
    for (std::size_t command = 0; command < commands; ++command) {
        int buttons = 0;
        for (std::size_t button : kCommandButtons)
            buttons += kControls[button].command == static_cast<Command>(command) ? 1 : 0;
        if (buttons != 1)
            return false;
    }
    return commands == kCommandButtons.size();
}
static_assert(EveryCommandOnce(), "each command needs exactly one button");

// A text either captions a box or has a role of its own: a front end that
// lays the texts out anew (a page on a phone) places each by what it is.
consteval bool EveryTextHasARole()
{
    for (const ControlEntry& control : kControls) {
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

// Qt and Win32 read '&' in a button's caption as an access key and underline
// the letter after it; no caption carries one.
consteval bool NoAccessKeys()
{
    for (const ControlEntry& control : kControls) {
        if (control.caption.find('&') != std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(NoAccessKeys(), "a caption with '&' would show an access key");

} // namespace wycenix::ui
