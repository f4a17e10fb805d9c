// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The controls the commands and the front ends use, as indexes into
// kControls (ui/formlayout.h), and the checks that each is where its name
// and its role say.
#pragma once

#include "ui/formlayout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wycenix::ui {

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

} // namespace wycenix::ui
