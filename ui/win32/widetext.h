// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Windows speaks UTF-16, the calculation UTF-8; texts change form only here.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace wycenix::ui {

std::wstring Widen(std::string_view utf8);
// Lone surrogates, which an edit box holds as readily as anything else, become
// U+FFFD: the calculation reads them as the non-numbers they are.
std::string Narrow(std::wstring_view utf16);

// A window's text, whole, as UTF-8.
std::string WindowText(HWND window);

} // namespace wycenix::ui
