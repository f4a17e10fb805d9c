// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form1.h"

#include "ui/accessibility.h"
#include "ui/frontendrows.h"
#include "ui/legiblecolor.h"
#include "ui/win32/accessible.h"
#include "ui/win32/widetext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace wycenix::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Wycenix.Form1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU; // fixed border, close box only
constexpr DWORD kExStyle = 0;
constexpr int kIconResource = 1;

// Control ids stay clear of IDOK and IDCANCEL, which the dialog keys send for
// Enter and Escape.
constexpr int kFirstControlId = 1000;

struct NativeControl {
    ControlKind key;
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// Every control that takes the focus starts a group of its own, so arrow keys
// never move the focus between buttons.
constexpr auto kNativeControls = std::to_array<NativeControl>({
    {ControlKind::Label, L"STATIC", SS_NOPREFIX, 0},
    {ControlKind::TextBox, L"EDIT", WS_TABSTOP | WS_GROUP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {ControlKind::CheckBox, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {ControlKind::Frame, L"BUTTON", BS_GROUPBOX, 0},
    {ControlKind::Button, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0},
});

// Each control's native class and styles.
constexpr auto kNativeOf = RowForEachControl<kNativeControls>();

// Windows screen readers name a box after the static text created just
// before it: each label must come directly before the box it names.
consteval bool EveryLabelJustBeforeItsBox()
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kBuddies[i] && *kBuddies[i] != i + 1)
            return false;
    }
    return true;
}
static_assert(EveryLabelJustBeforeItsBox(), "a label must stand directly before its box in kControls");

// The layout table's row of a control, from its id; none for ids of others.
std::optional<std::size_t> ControlIndex(int id)
{
    if (id < kFirstControlId || static_cast<std::size_t>(id - kFirstControlId) >= kControls.size())
        return std::nullopt;
    return static_cast<std::size_t>(id - kFirstControlId);
}

int Scale(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch); }

COLORREF ToColorRef(Rgb color) { return RGB(color.red, color.green, color.blue); }

Rgb ToRgb(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }

HFONT CreateRoleFont(const FontStyle& style, UINT dpi)
{
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(style.pointSize * dpi / 72.0));
    font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = style.underline;
    font.lfCharSet = EASTEUROPE_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring family = Widen(style.family);
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC windowProc)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                                      LR_DEFAULTCOLOR | LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                        LR_DEFAULTCOLOR | LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass); // a second window finds it registered already
}

} // namespace

SystemColors SystemColors::Read()
{
    HIGHCONTRASTW highContrast = {sizeof highContrast, 0, nullptr};
    SystemColors colors;
    colors.highContrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
                          HighContrastOn(highContrast.dwFlags);
    colors.windowText = GetSysColor(COLOR_WINDOWTEXT);
    colors.buttonFace = GetSysColor(COLOR_BTNFACE);
    return colors;
}

bool HighContrastOn(DWORD flags) { return (flags & HCF_HIGHCONTRASTON) != 0; }

COLORREF StaticTextColor(const ControlEntry& control, const SystemColors& colors)
{
    if (colors.highContrast)
        return colors.windowText;
    const auto own = ControlTextColor(control, ToRgb(colors.buttonFace));
    return own ? ToColorRef(*own) : colors.windowText;
}

Form1::Form1(HINSTANCE instance) : m_colors(SystemColors::Read())
{
    RegisterWindowClass(instance, &Form1::WindowProc);
    // WM_NCCREATE sets m_window.
    CreateWindowExW(kExStyle, kClassName, Widen(kFormTitle).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (m_window == nullptr)
        return;
    createControls();
    applyDpi(GetDpiForWindow(m_window));
    RECT placed{};
    GetWindowRect(m_window, &placed);
    fitClientArea(placed.left, placed.top);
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
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlEntry& entry = kControls[i];
        const NativeControl& native = kNativeOf[i];
        DWORD style = WS_CHILD | WS_VISIBLE | native.style;
        if (entry.kind == ControlKind::Label)
            style |= entry.align == Align::Center ? SS_CENTER : SS_LEFT; // both wrap at word boundaries
        // Created in table order, so each label lies directly before the box it
        // names (EveryLabelJustBeforeItsBox).
        HWND control = CreateWindowExW(native.exStyle, native.className, Widen(entry.caption).c_str(), style, 0, 0, 0,
                                       0, m_window, reinterpret_cast<HMENU>(kFirstControlId + i), nullptr, nullptr);
        m_controls[i] = control;
    }
    // A child created later lies lower; the frame goes to the very bottom so
    // that it is drawn behind the buttons it surrounds. The Tab order, which
    // follows the same order, does not change: the frame takes no focus.
    for (std::size_t frame : kFrames)
        SetWindowPos(m_controls[frame], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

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

// Sizes the window so that its client area is the form's, at m_dpi, with its
// top left corner at (left, top).
void Form1::fitClientArea(int left, int top)
{
    const int width = Scale(kFormClientWidth, m_dpi);
    const int height = Scale(kFormClientHeight, m_dpi);
    RECT frame = {0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, m_dpi);
    SetWindowPos(m_window, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A system that keeps drawing the frame at another density than the one
    // asked for (Wine does) leaves the client area off by the difference.
    RECT client{};
    GetClientRect(m_window, &client);
    if (client.right != width || client.bottom != height) {
        RECT window{};
        GetWindowRect(m_window, &window);
        SetWindowPos(m_window, nullptr, 0, 0, window.right - window.left + width - client.right,
                     window.bottom - window.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Everything measured in twips is placed again, and every font made again,
// whenever the window comes to a screen of another density.
void Form1::applyDpi(UINT dpi)
{
    m_dpi = dpi;
    std::array<HFONT, kFonts.size()> fonts{};
    for (std::size_t role = 0; role < kFonts.size(); ++role)
        fonts[role] = CreateRoleFont(kFonts[role], dpi);

    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const TwipRect& r = kControls[i].rect;
        SetWindowPos(m_controls[i], nullptr, Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.width, dpi),
                     Scale(r.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(m_controls[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(kControls[i].font)]), TRUE);
    }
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
        return staticColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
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
        fitClientArea(suggested->left, suggested->top);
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

// Labels, the check box and the frame show the window's background; the
// heading has a colour of its own.
LRESULT Form1::staticColors(HDC dc, HWND control) const
{
    const auto index = ControlIndex(GetDlgCtrlID(control));
    SetTextColor(dc, index ? StaticTextColor(kControls[*index], m_colors) : m_colors.windowText);
    SetBkColor(dc, m_colors.buttonFace);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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
