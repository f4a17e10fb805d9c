// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/widetext.h"

#include <climits>
#include <stdexcept>

namespace wycenix::ui {
namespace {

// Converts text between UTF-8 and the UTF-16 of the Windows calls. Both directions refuse a length
// beyond int, then call the system twice, first to measure and then to fill; WindowText passes
// what it reads through Narrow.
int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("text too long for Windows");
    return static_cast<int>(size);
}

} // namespace

std::wstring Widen(std::string_view utf8)
{
    // The system call rejects a length of zero, so empty text returns here.
    if (utf8.empty())
        return {};
    const int length = CheckedLength(utf8.size());
    // The explicit length keeps a terminator out of the count: "zł", three bytes, gives 2.
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), wide);
    return text;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = CheckedLength(utf16.size());
    const int narrow = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, text.data(), narrow, nullptr, nullptr);
    return text;
}

std::string WindowText(HWND window)
{
    // One more for the terminator, which the copied count leaves out: "12,5" needs 5, then shrinks
    // to 4.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

} // namespace wycenix::ui
