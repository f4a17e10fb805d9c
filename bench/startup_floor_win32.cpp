// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The floor for the Windows start-up benchmark: a Win32 window that shows at
// start what the program shows, drawn by the same code from the same tables
// (ui/win32/nativecontrols.h) with the program's resources (icon, manifest),
// and does nothing else: no commands, no texts for a screen reader, no dialog
// keys, no change of density or colours.
#include "ui/formindexes.h"
#include "ui/win32/nativecontrols.h"
#include "ui/win32/widetext.h"

#include <commctrl.h>

using namespace wycenix::ui;
using namespace wycenix::ui::win32;

namespace {

SystemColors g_colors;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
        return StaticColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), g_colors);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    g_colors = SystemColors::Read();

    constexpr wchar_t kClassName[] = L"Wycenix.Floor";
    RegisterFormClass(instance, kClassName, &FloorProc);
    HWND window = CreateWindowExW(kFormExStyle, kClassName, Widen(kFormTitle).c_str(), kFormStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    const auto children = CreateControls(window);
    const UINT dpi = GetDpiForWindow(window);
    const auto fonts = PlaceControls(children, dpi);
    RECT placed{};
    GetWindowRect(window, &placed);
    FitClientArea(window, dpi, placed.left, placed.top);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    SetFocus(children[kPriceBoxes.front()]);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (HFONT font : fonts)
        DeleteObject(font);
    return 0;
}
