// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window as HTML and CSS, made from the layout tables at build time by
// sitegen: every control an element whose id is the control's name, inside
// one container "Form1", placed and lettered by a rule of its own.
#pragma once

#include <string>
#include <string_view>

namespace wycenix::ui::web {

inline constexpr std::string_view kForm = "Form1";
// The one message box, shown and filled by the module.
inline constexpr std::string_view kMessage = "Message";
inline constexpr std::string_view kMessageTitle = "MessageTitle";
inline constexpr std::string_view kMessageIcon = "MessageIcon";
inline constexpr std::string_view kMessageText = "MessageText";
inline constexpr std::string_view kMessageOk = "MessageOk";

std::string FormMarkup();
std::string MessageMarkup();
std::string FormStyle();

} // namespace wycenix::ui::web
