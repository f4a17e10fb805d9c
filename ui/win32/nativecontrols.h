// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window as Windows draws it: its class, its native controls, their
// fonts, places and colours, from the layout tables. Shared by the program's
// window and by the bare window the start-up benchmark measures it against,
// so that the two show the same.
#pragma once

#include "ui/formlayout.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>

namespace wycenix::ui::win32 {

inline constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU; // fixed border, close box only
inline constexpr DWORD kFormExStyle = 0;

// Control ids stay clear of IDOK and IDCANCEL, which the dialog keys send for
// Enter and Escape.
inline constexpr int kFirstControlId = 1000;

// The layout table's row of a control, from its id; none for ids of others.
std::optional<std::size_t> ControlIndex(int id);

// Registers the window class CLASS_NAME: the executable's icon resource 1,
// the button face behind the controls.
void RegisterFormClass(HINSTANCE instance, const wchar_t* className, WNDPROC windowProc);

// Creates every control of the layout table in WINDOW, in table order, not
// yet placed, with the id kFirstControlId + its row.
std::array<HWND, kControlCount> CreateControls(HWND window);

// Places every control and gives it its font, both at DPI; the fonts made,
// by FontRole, which the caller deletes once the controls no longer use them.
std::array<HFONT, kFonts.size()> PlaceControls(const std::array<HWND, kControlCount>& controls, UINT dpi);

// Sizes WINDOW so that its client area is the form's, at DPI, with its top
// left corner at (left, top).
void FitClientArea(HWND window, UINT dpi, int left, int top);

// What the colours of the window's texts depend on, as the system has them now.
struct SystemColors {
    bool highContrast = false;
    COLORREF windowText = 0;
    COLORREF buttonFace = 0;

    static SystemColors Read();
};

// Whether high contrast is on, from the flags SPI_GETHIGHCONTRAST gives:
// ordinary Windows has the feature available but off.
bool HighContrastOn(DWORD flags);

// The text colour of a static control (label, check box, frame caption) drawn
// on the button face. In high contrast every text takes the user's window text
// colour; otherwise a control with a colour of its own keeps it legible.
COLORREF StaticTextColor(const ControlEntry& control, const SystemColors& colors);

// WM_CTLCOLORSTATIC's answer for CONTROL, a child of the window: labels, the
// check box and the frame show the window's background, the heading has a
// colour of its own.
LRESULT StaticColors(HDC dc, HWND control, const SystemColors& colors);

} // namespace wycenix::ui::win32
