// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What a Windows screen reader is told (ui/accessibility.h): a control's
// name and description in place of those Windows would find itself, and an
// announcement.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>
#include <string_view>

namespace wycenix::ui::win32 {

struct AccessibleTexts {
    std::wstring name;        // empty: Windows' own
    std::wstring description; // empty: Windows' own
};

// From now on CONTROL (a child control or a window) answers a screen reader
// with the standard accessible object of its class, save for NAME and
// DESCRIPTION, where not empty. Windows names an edit box after the static
// text before it, caption and colon alike; this is how it is named without
// the colon. False when the control cannot be subclassed.
bool GiveAccessibleTexts(HWND control, AccessibleTexts texts);

// The texts CONTROL gives; none when it gives Windows' own.
std::optional<AccessibleTexts> AccessibleTextsOf(HWND control);

// What a screen reader is handed: STANDARD, the object Windows makes for a
// control (taken over, released with the result), answering with TEXTS. Null
// when memory runs out; STANDARD is released then too.
IAccessible* WithTexts(IAccessible* standard, AccessibleTexts texts);

// Has a screen reader say TEXT about WINDOW when it is done speaking, without
// moving the focus: UI Automation's notification, which Windows 10 (1709)
// and later have; elsewhere nothing is said.
void Announce(HWND window, std::wstring_view text);

} // namespace wycenix::ui::win32
