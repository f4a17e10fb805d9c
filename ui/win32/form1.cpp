// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form1.h"

#include "ui/accessibility.h"
#include "ui/win32/accessible.h"
#include "ui/win32/widetext.h"

#include <string>

namespace wycenix::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Wycenix.Form1";

} // namespace

Form1::Form1(HINSTANCE instance) : m_colors(SystemColors::Read())
{
    RegisterFormClass(instance, kClassName, &Form1::WindowProc);
    // WM_NCCREATE sets m_window.
    CreateWindowExW(kFormExStyle, kClassName, Widen(kFormTitle).c_str(), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (m_window == nullptr)
        return;
    createControls();
    applyDpi(GetDpiForWindow(m_window));
    RECT placed{};
    GetWindowRect(m_window, &placed);
    FitClientArea(m_window, m_dpi, placed.left, placed.top);
    m_focus = m_controls[kPriceBoxes.front()];
}

Form1::~Form1()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    for (HFONT font : m_fonts)
        DeleteObject(font);
}

HWND Form1::control(std::string_view name) const
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name)
            return m_controls[i];
    }
    return nullptr;
}

void Form1::createControls()
{
    m_controls = CreateControls(m_window);
    // A box's caption less its colon, and the own elements' places; a
    // caption that is a control's own (check box, buttons) is its name as
    // it stands.
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const std::string description = AccessibleDescription(i);
        if (kControls[i].kind == ControlKind::TextBox || !description.empty())
            GiveAccessibleTexts(m_controls[i], {Widen(kAccessibleNames[i]), Widen(description)});
    }
    GiveAccessibleTexts(m_window, {{}, Widen(kFormDescription)});
}

// Everything measured in twips is placed again, and every font made again,
// whenever the window comes to a screen of another density.
void Form1::applyDpi(UINT dpi)
{
    m_dpi = dpi;
    const auto fonts = PlaceControls(m_controls, dpi);
    for (HFONT font : m_fonts)
        DeleteObject(font);
    m_fonts = fonts;
}

void Form1::show(int showCommand)
{
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
    SetFocus(m_focus);
}

bool Form1::translateDialogKey(MSG& message) { return IsDialogMessageW(m_window, &message) != FALSE; }

int Form1::run()
{
    m_quitOnDestroy = true;
    MSG message{};
    BOOL got = FALSE;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!translateDialogKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return got < 0 ? 1 : static_cast<int>(message.wParam);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<Form1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
        if (self != nullptr)
            return self->handle(message, wParam, lParam);
    } catch (...) {
        // An exception must not unwind through the system's frames; the
        // message is left to the default handling instead.
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // IDOK and IDCANCEL from Enter and Escape end here, unanswered.
        static_assert(!kEnterAndEscapePressButtons, "Enter and Escape would need a default and a cancel button");
        const auto index = ControlIndex(LOWORD(wParam));
        if (HIWORD(wParam) == BN_CLICKED && index && kControls[*index].role == Role::Command)
            RunCommand(kControls[*index].command, *this);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        return StaticColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), m_colors);
    case WM_SYSCOLORCHANGE:
        // The common controls learn of the new colours only from their parent.
        for (HWND control : m_controls)
            SendMessageW(control, message, wParam, lParam);
        followSystemColors();
        return 0;
    case WM_SETTINGCHANGE: // high contrast switched on or off
    case WM_THEMECHANGED:
        followSystemColors();
        return DefWindowProcW(m_window, message, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(m_window, focus))
                m_focus = focus;
        } else if (m_focus != nullptr) {
            SetFocus(m_focus);
        }
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        applyDpi(HIWORD(wParam));
        FitClientArea(m_window, m_dpi, suggested->left, suggested->top);
        return 0;
    }
    case WM_NCDESTROY: {
        HWND window = m_window;
        m_window = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (m_quitOnDestroy)
            PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

// A change of colours or theme while the program runs: the colours are
// worked out again and the whole window painted with them, no restart.
void Form1::followSystemColors()
{
    m_colors = SystemColors::Read();
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

std::string Form1::boxText(std::size_t control) const { return WindowText(m_controls.at(control)); }

void Form1::setBoxText(std::size_t control, std::string_view text)
{
    SetWindowTextW(m_controls.at(control), Widen(text).c_str());
}

bool Form1::checked(std::size_t control) const
{
    return SendMessageW(m_controls.at(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string Form1::decimalSeparator() const
{
    std::array<wchar_t, 8> separator{}; // LOCALE_SDECIMAL allows three characters and the terminator
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                                       static_cast<int>(separator.size()));
    if (length <= 1)
        return "."; // no regional setting to be had: the invariant locale's point
    return Narrow(std::wstring_view(separator.data(), static_cast<std::size_t>(length - 1)));
}

void Form1::announce(std::string_view text) { Announce(m_window, Widen(text)); }

void Form1::showMessage(const Message& message)
{
    const UINT icon = message.icon == MessageIcon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
    MessageBoxW(m_window, Widen(message.text).c_str(), Widen(message.title).c_str(), MB_OK | icon);
}

} // namespace wycenix::ui::win32
