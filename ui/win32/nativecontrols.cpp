// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/nativecontrols.h"

#include "ui/formindexes.h"
#include "ui/frontendrows.h"
#include "ui/legiblecolor.h"
#include "ui/win32/widetext.h"

#include <cmath>
#include <string>

namespace wycenix::ui::win32 {
namespace {

constexpr int kIconResource = 1;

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

HICON LoadFormIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

std::optional<std::size_t> ControlIndex(int id)
{
    if (id < kFirstControlId || static_cast<std::size_t>(id - kFirstControlId) >= kControls.size())
        return std::nullopt;
    return static_cast<std::size_t>(id - kFirstControlId);
}

void RegisterFormClass(HINSTANCE instance, const wchar_t* className, WNDPROC windowProc)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadFormIcon(instance, SM_CXICON, SM_CYICON);
    windowClass.hIconSm = LoadFormIcon(instance, SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass); // a second window finds it registered already
}

std::array<HWND, kControlCount> CreateControls(HWND window)
{
    std::array<HWND, kControlCount> controls{};
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlEntry& entry = kControls[i];
        const NativeControl& native = kNativeOf[i];
        DWORD style = WS_CHILD | WS_VISIBLE | native.style;
        if (entry.kind == ControlKind::Label)
            style |= entry.align == Align::Center ? SS_CENTER : SS_LEFT; // both wrap at word boundaries
        // Created in table order, so each label lies directly before the box it
        // names (EveryLabelJustBeforeItsBox).
        controls[i] = CreateWindowExW(native.exStyle, native.className, Widen(entry.caption).c_str(), style, 0, 0, 0, 0,
                                      window, reinterpret_cast<HMENU>(kFirstControlId + i), nullptr, nullptr);
    }
    // A child created later lies lower; the frame goes to the very bottom so
    // that it is drawn behind the buttons it surrounds. The Tab order, which
    // follows the same order, does not change: the frame takes no focus.
    for (std::size_t frame : kFrames)
        SetWindowPos(controls[frame], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return controls;
}

std::array<HFONT, kFonts.size()> PlaceControls(const std::array<HWND, kControlCount>& controls, UINT dpi)
{
    std::array<HFONT, kFonts.size()> fonts{};
    for (std::size_t role = 0; role < kFonts.size(); ++role)
        fonts[role] = CreateRoleFont(kFonts[role], dpi);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const TwipRect& r = kControls[i].rect;
        SetWindowPos(controls[i], nullptr, Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.width, dpi),
                     Scale(r.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(kControls[i].font)]), TRUE);
    }
    return fonts;
}

void FitClientArea(HWND window, UINT dpi, int left, int top)
{
    const int width = Scale(kFormClientWidth, dpi);
    const int height = Scale(kFormClientHeight, dpi);
    RECT frame = {0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, kFormExStyle, dpi);
    SetWindowPos(window, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A system that keeps drawing the frame at another density than the one
    // asked for (Wine does) leaves the client area off by the difference.
    RECT client{};
    GetClientRect(window, &client);
    if (client.right != width || client.bottom != height) {
        RECT placed{};
        GetWindowRect(window, &placed);
        SetWindowPos(window, nullptr, 0, 0, placed.right - placed.left + width - client.right,
                     placed.bottom - placed.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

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

LRESULT StaticColors(HDC dc, HWND control, const SystemColors& colors)
{
    const auto index = ControlIndex(GetDlgCtrlID(control));
    SetTextColor(dc, index ? StaticTextColor(kControls[*index], colors) : colors.windowText);
    SetBkColor(dc, colors.buttonFace);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace wycenix::ui::win32
