// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window as HTML and CSS, made from the layout tables at build time by
// sitegen: every control an element whose id is the control's name, inside
// one container "Form1", placed and lettered by a rule of its own.
#pragma once

#include "ui/formcommands.h"

#include <array>
#include <string>
#include <string_view>

namespace wycenix::ui::web {

inline constexpr std::string_view kForm = "Form1";
// The one message box, shown and filled by the module; OK closes it.
inline constexpr std::string_view kMessage = "Message";
inline constexpr std::string_view kMessageTitle = "MessageTitle";
inline constexpr std::string_view kMessageIcon = "MessageIcon";
inline constexpr std::string_view kMessageText = "MessageText";
inline constexpr std::string_view kMessageOk = "MessageOk";
// The classes the style sheet gives: every control; a check box's label; the
// icon, and its kind.
inline constexpr std::string_view kControlClass = "control";
inline constexpr std::string_view kCheckClass = "check";
inline constexpr std::string_view kIconClass = "icon";
constexpr std::string_view IconKindClass(MessageIcon icon)
{
    return icon == MessageIcon::Warning ? "warning" : "information";
}
inline std::string IconClasses(MessageIcon icon)
{
    return std::string(kIconClass).append(" ").append(IconKindClass(icon));
}

// Below the window's own width the page lays the controls out in one column.
inline constexpr int kNarrowBelowPx = 532;

// The page's own faces: the window's background and text in the light and
// the dark colour scheme. The heading's colour is worked out against each
// when the site is built.
struct Scheme {
    std::string_view media; // empty: always
    Rgb face;
    Rgb text;
};
inline constexpr std::array<Scheme, 2> kSchemes = {{
    {{}, {0xF0, 0xF0, 0xF0}, {0x00, 0x00, 0x00}},                             // Windows' button face
    {"(prefers-color-scheme: dark)", {0x2B, 0x2B, 0x2B}, {0xE8, 0xE8, 0xE8}}, // a dark page's
}};

std::string FormMarkup();
std::string MessageMarkup();
std::string FormStyle();

} // namespace wycenix::ui::web
