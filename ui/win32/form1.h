// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/formcommands.h"
#include "ui/win32/nativecontrols.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wycenix::ui::win32 {

// The program's one window on Windows: the same controls as on any other
// system, created from the layout tables as native controls and placed at the
// window's own DPI.
class Form1 final : private CommandView {
public:
    // Creates the window and its controls, not yet shown. The icon is the
    // executable's icon resource 1.
    explicit Form1(HINSTANCE instance);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Null when the window could not be created.
    HWND window() const { return m_window; }
    // A control by its name (Text1, Command1, ...); null for an unknown name.
    HWND control(std::string_view name) const;
    UINT dpi() const { return m_dpi; }

    // Shows the window with the keyboard focus in Text1.
    void show(int showCommand);
    // Gives a message of the thread's queue to the dialog keys: Tab moves the
    // focus; Enter and Escape are swallowed. True when the message is handled.
    bool translateDialogKey(MSG& message);
    // Runs the thread's messages until the window is closed; the exit status.
    int run();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void applyDpi(UINT dpi);
    void followSystemColors();

    std::string boxText(std::size_t control) const override;
    void setBoxText(std::size_t control, std::string_view text) override;
    bool checked(std::size_t control) const override;
    std::string decimalSeparator() const override;
    void showMessage(const Message& message) override;
    void announce(std::string_view text) override;

    HWND m_window = nullptr;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    bool m_quitOnDestroy = false;
    HWND m_focus = nullptr;                       // the control to give the focus back to on activation
    std::array<HWND, kControlCount> m_controls{}; // in table order
    std::array<HFONT, kFonts.size()> m_fonts{};   // by FontRole, at m_dpi
    SystemColors m_colors;
};

} // namespace wycenix::ui::win32
