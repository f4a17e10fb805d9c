// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The Windows window, in process under Wine on a private desktop: the same
// cases as the Qt window (harness/formcases.h), driven through native
// messages. Real message boxes are read and answered from a thread timer,
// which their modal loop dispatches; one that cannot be answered is closed
// by force after a deadline and fails the test instead of hanging it.
//
// WYCENIX_TEST_DECIMAL_SEPARATOR says which separator the locale gives;
// WYCENIX_TEST_DPI at which density the system runs (96 unless said).
#include "harness/formcases.h"
#include "tests/casenames.h"
#include "tests/ui/win32/shownform.h"
#include "ui/win32/accessible.h"
#include "ui/win32/form1.h"
#include "ui/win32/widetext.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace wycenix::testing {
// Cases print by name in test names and failures.
using wycenix::tables::PrintTo;
// GoogleTest finds PrintTo through argument-dependent lookup, so this overload has to stand in the
// namespace of its argument. Without it a failure would dump the raw bytes of the case.
void PrintTo(const AccessibleNameCase& c, std::ostream* os) { *os << c.control; }
} // namespace wycenix::testing

namespace {

using namespace wycenix::testing;
using wycenix::ui::Narrow;
using wycenix::ui::Widen;
using wycenix::ui::WindowText;
using wycenix::ui::win32::AccessibleTextsOf;
using wycenix::ui::win32::WithTexts;

// Unset means 96. A text with no leading digits becomes 0 through atoi, not 96, and then no longer
// agrees with the density the window reports.
UINT ExpectedDpi()
{
    const char* dpi = std::getenv("WYCENIX_TEST_DPI");
    return dpi == nullptr ? 96U : static_cast<UINT>(std::atoi(dpi));
}

// A twip is 1/1440 inch. MulDiv multiplies in 64 bits and rounds to the nearest pixel, halves
// upwards: 285 twips give 19 at 96 dpi, and 28.5, so 29, at 144 dpi.
int Px(int twips, UINT dpi = ExpectedDpi()) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

// Turns a net total as the case tables write it, with a comma, into what the locale makes of it:
// "78,5" becomes "78.5" where the separator is a point. A total without a comma comes back
// unchanged.
std::string Localised(std::string_view net)
{
    const char* separator = std::getenv("WYCENIX_TEST_DECIMAL_SEPARATOR");
    // Checked before the comma is looked for, so that a run without the setting fails on whole
    // totals too and does not depend on which case happens to have decimals.
    if (separator == nullptr)
        throw std::runtime_error("WYCENIX_TEST_DECIMAL_SEPARATOR is not set");
    std::string text(net);
    if (const auto comma = text.find(','); comma != std::string::npos)
        text.replace(comma, 1, separator);
    return text;
}

// The buffer starts zeroed, so a failed call gives an empty name, which equals none of the class
// names compared here.
std::string ClassName(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Narrow(name);
}

// A control's rectangle in the client coordinates of its parent, the system in which the case
// tables give positions.
RECT ClientRect(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // A RECT is laid out as two POINTs, top left and bottom right. Mapping both corners by the
    // same offset keeps width and height as they were on the screen.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The font record as it was asked for when the font was created, not the face the system matched
// it with. A control that was given no font answers WM_GETFONT with null; the record then stays
// zeroed, with an empty face name and height 0.
LOGFONTW FontOf(HWND control)
{
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

// One message box as it was on the screen.
struct SeenBox {
    HWND owner = nullptr;
    std::string title;
    std::string text;
    HICON icon = nullptr;
    std::vector<int> buttons; // ids of the visible buttons
};

// While alive, reads every message box of this thread and answers it with OK.
class BoxAnswerer {
public:
    // SetTimer's callback gets no pointer to an object, so the instance is reached through
    // s_current. That allows one answerer at a time: a second one would take the pointer over from
    // the first.
    BoxAnswerer()
    {
        s_current = this;
        m_started = GetTickCount64();
        // With no window the id passed in is ignored, and the returned one is what KillTimer
        // needs. The callback runs on this same thread, whenever a loop dispatches its messages,
        // so the members need no lock.
        m_timer = SetTimer(nullptr, 0, 20, &BoxAnswerer::Tick);
    }
    // A timer message already in the queue can still be dispatched after KillTimer. Clearing
    // s_current lets Tick recognise that late call and do nothing.
    ~BoxAnswerer()
    {
        KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // One entry for each box window, in the order they were first seen. An empty list is how the
    // tests show that a command ran without any message.
    std::vector<SeenBox> boxes;
    bool forced = false; // a box had to be closed by force

private:
    // Counted from the construction of the answerer, not from the moment a box appears.
    static constexpr ULONGLONG kDeadlineMs = 10000;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_current != nullptr)
            EnumThreadWindows(GetCurrentThreadId(), &BoxAnswerer::Visit, 0);
    }

    // Called for each top-level window of the thread. It returns TRUE in every case, because FALSE
    // would stop the enumeration before a box further on was reached.
    static BOOL CALLBACK Visit(HWND window, LPARAM)
    {
        BoxAnswerer& self = *s_current;
        // "#32770" is the system's window class for dialogs, which message boxes use too. A box
        // not yet visible is left for a later tick, so it is read only once it is on the screen.
        if (ClassName(window) != "#32770" || !IsWindowVisible(window))
            return TRUE;
        // The insertion succeeds only the first time a handle is seen, and only then is the box
        // read and clicked. Later ticks find the same box still closing; without the set they
        // would record it again every 20 ms.
        if (self.m_answered.insert(window).second) {
            SeenBox box;
            box.owner = GetWindow(window, GW_OWNER);
            box.title = WindowText(window);
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                const auto style = GetWindowLongW(child, GWL_STYLE);
                // The parts of a box are told apart by what they are, not by their order: the icon
                // is the static of type SS_ICON, the message is the static with the id 0xFFFF, and
                // visible buttons give their ids. The type is a value in the low style bits, so it
                // is compared under its mask.
                if (ClassName(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON)
                    box.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
                else if (ClassName(child) == "Static" && GetDlgCtrlID(child) == 0xFFFF)
                    box.text = WindowText(child);
                else if (ClassName(child) == "Button" && IsWindowVisible(child))
                    box.buttons.push_back(GetDlgCtrlID(child));
            }
            self.boxes.push_back(box);
            // Posted, not sent: the callback returns first, and the box's own modal loop then
            // handles the click as it would a user's. Sending it would close the box in the middle
            // of the enumeration.
            PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        } else if (GetTickCount64() - self.m_started > kDeadlineMs) {
            self.forced = true;
            EndDialog(window, IDCANCEL);
        }
        return TRUE;
    }

    // Null whenever no answerer is alive; set and cleared only by the constructor and the
    // destructor.
    static inline BoxAnswerer* s_current = nullptr;
    UINT_PTR m_timer = 0;
    ULONGLONG m_started = 0;
    std::set<HWND> m_answered;
};

// Drives the shown form through window messages, naming controls as the case tables do. Click,
// PressKey and TypePrices pump the queue before they return; the setters and PressKeyQueued do
// not.
class Win32Form : public ShownForm {
protected:
    // Throws on an unknown name, so that a misspelt control ends the test with its name instead of
    // sending messages to a null window, where the checks would fail for no visible reason.
    HWND Control(std::string_view name) const
    {
        HWND control = form->control(name);
        if (control == nullptr)
            throw std::runtime_error("no control " + std::string(name));
        return control;
    }
    // Boxes count from 1, while the rows of Prices count from 0: row 0 belongs in Text1. Text16
    // and Text17 hold the net and the gross total.
    HWND Box(int number) const { return Control("Text" + std::to_string(number)); }
    std::string Text(int number) const { return WindowText(Box(number)); }
    void SetText(int number, std::string_view text) const { SetWindowTextW(Box(number), Widen(text).c_str()); }
    void SetPrices(const Prices& prices) const
    {
        for (std::size_t row = 0; row < prices.size(); ++row)
            SetText(static_cast<int>(row) + 1, prices[row]);
    }
    // Types the prices as a user does, key by key through the system's input,
    // so that a box which filtered keys would show it. Texts no keyboard
    // types (control characters) are set instead.
    void TypePrices(const Prices& prices)
    {
        for (std::size_t row = 0; row < prices.size(); ++row) {
            const int number = static_cast<int>(row) + 1;
            const std::wstring text = Widen(prices[row]);
            if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x20; })) {
                SetText(number, prices[row]);
                continue;
            }
            // Typed characters are inserted at the caret, so the box is emptied first; otherwise
            // the old text would remain beside the new.
            SetText(number, "");
            SetFocus(Box(number));
            std::vector<INPUT> keys;
            for (wchar_t c : text) {
                // Each UTF-16 unit becomes a press and a release, so "12" makes four events in the
                // order 1 down, 1 up, 2 down, 2 up.
                for (DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
                    INPUT key{};
                    key.type = INPUT_KEYBOARD;
                    // With KEYEVENTF_UNICODE the character travels in wScan and the virtual key
                    // stays 0, so the typing does not depend on the keyboard layout.
                    key.ki.wScan = c;
                    key.ki.dwFlags = KEYEVENTF_UNICODE | up;
                    keys.push_back(key);
                }
            }
            // One call for the whole text keeps the events together, with no other input between
            // them. They go to the window that has the focus, hence the SetFocus before.
            SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
            // The keys arrive as messages and appear only while the queue is pumped. Waiting here
            // also keeps the next row from taking the focus while keys of this one are still on
            // their way.
            EXPECT_TRUE(PumpUntil([&] { return Text(number) == prices[row]; }))
                << "Text" << number << " shows \"" << Text(number) << "\" after typing \"" << prices[row] << '"';
        }
    }
    // BM_SETCHECK changes the mark without notifying the parent as a click would, so this sets up
    // a state and does not test the check box itself.
    void SetNetPrices(bool checked) const
    {
        SendMessageW(Control("Check1"), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    void Click(std::string_view button)
    {
        // SendMessageW returns only when the button's command is done, including any message box
        // it opens. A test that expects a box must therefore create its BoxAnswerer before calling
        // Click, or nothing would answer the box.
        SendMessageW(Control(button), BM_CLICK, 0, 0);
        Pump();
    }
    void PressKey(UINT key, bool extended = false)
    {
        PressKeyQueued(key, extended);
        Pump();
    }
    // A key press in the focused control's queue, for whichever loop runs next.
    static void PressKeyQueued(UINT key, bool extended = false)
    {
        // The low word is the repeat count, 1. Bit 24 marks an extended key, the only thing that
        // tells Enter on the keypad from the main Enter, as both are VK_RETURN.
        const LPARAM flags = 1 | (extended ? 1 << 24 : 0);
        PostMessageW(GetFocus(), WM_KEYDOWN, key, flags);
        // Bits 30 and 31 say that the key was down and is now released. Both messages are
        // addressed before either is handled, so the release still goes to the first control even
        // if the press moves the focus.
        PostMessageW(GetFocus(), WM_KEYUP, key, flags | (3LL << 30));
    }
    // Finds the focused window among the controls of the case table. A focus on the form itself,
    // or on a window outside the table, gives "(none)".
    std::string FocusName() const
    {
        for (const ControlCase& c : kControlCases) {
            if (form->control(c.name) == GetFocus())
                return std::string(c.name);
        }
        return "(none)";
    }
};

// --- The window and its controls --------------------------------------------

TEST_F(Win32Form, WindowHasTitleFixedBorderCloseBoxAndIcon)
{
    HWND window = form->window();
    EXPECT_EQ(WindowText(window), kTitle);
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. A test for non-zero would accept
    // a window with a border and no title bar, so the whole mask is compared.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user could resize the window";
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    // A group box leaves its inside to the window; a window that clipped its
    // children away would leave it unpainted.
    EXPECT_FALSE(style & WS_CLIPCHILDREN);
    EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0U) << "no large icon from the resources";
    EXPECT_NE(GetClassLongPtrW(window, GCLP_HICONSM), 0U) << "no small icon from the resources";
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Win32Form, ClientAreaIsMeasuredInTwipsAtTheWindowsDpi)
{
    EXPECT_EQ(form->dpi(), ExpectedDpi());
    RECT client{};
    GetClientRect(form->window(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are the width and the height
    // themselves.
    EXPECT_EQ(client.right, Px(kClientWidthTwips));
    EXPECT_EQ(client.bottom, Px(kClientHeightTwips));
}

TEST_F(Win32Form, MovingToADenserScreenScalesEverything)
{
    // The window's present rectangle is passed as the suggested one. A window that merely took it
    // over would keep its old size, so the size checked below has to come from scaling the twips
    // anew.
    RECT suggested{};
    GetWindowRect(form->window(), &suggested);
    SendMessageW(form->window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(form->window(), &client);
    EXPECT_EQ(client.right, Px(kClientWidthTwips, 144));
    EXPECT_EQ(client.bottom, Px(kClientHeightTwips, 144));
    const RECT box = ClientRect(Box(1));
    EXPECT_EQ(box.left, Px(1560, 144));
    EXPECT_EQ(box.bottom - box.top, Px(285, 144));
    // 15.75 * 144 / 72 is 31.5, rounded to 32. The minus sign asks for a character height, without
    // the internal leading.
    EXPECT_EQ(FontOf(Control("Label1")).lfHeight, -32); // 15.75 pt at 144 dpi
}

class Win32Layout : public Win32Form, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Win32Layout, ControlStandsWhereDrawnWithItsCaptionAndFont)
{
    const ControlCase& c = GetParam();
    HWND control = Control(c.name);
    EXPECT_EQ(GetParent(control), form->window());

    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    switch (c.kind) {
    case Kind::Label:
        EXPECT_EQ(ClassName(control), "Static");
        EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(c.align == HAlign::Center ? SS_CENTER : SS_LEFT));
        EXPECT_TRUE(style & SS_NOPREFIX) << "'&' would underline the next letter";
        break;
    case Kind::TextBox:
        EXPECT_EQ(ClassName(control), "Edit");
        EXPECT_FALSE(style & (ES_MULTILINE | ES_READONLY | ES_NUMBER));
        EXPECT_TRUE(GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "a text box has a sunken edge";
        break;
    case Kind::CheckBox:
        EXPECT_EQ(ClassName(control), "Button");
        // The button type is a number in the low bits, not a set of flags: BS_AUTOCHECKBOX is 3
        // and BS_GROUPBOX is 7, which contains the bits of 3. Only a comparison under the mask
        // tells them apart.
        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_AUTOCHECKBOX));
        break;
    case Kind::Frame:
        EXPECT_EQ(ClassName(control), "Button");
        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_GROUPBOX));
        break;
    case Kind::Button:
        EXPECT_EQ(ClassName(control), "Button");
        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON)) << "a default button answers Enter";
        break;
    }
    // Labels and the frame must not be tab stops, or Tab would halt where nothing can be typed or
    // pressed.
    const bool takesFocus = c.kind == Kind::TextBox || c.kind == Kind::CheckBox || c.kind == Kind::Button;
    EXPECT_EQ((style & WS_TABSTOP) != 0, takesFocus);

    const RECT rect = ClientRect(control);
    EXPECT_EQ(rect.left, Px(c.left));
    EXPECT_EQ(rect.top, Px(c.top));
    // Width and height are converted by themselves, not as the difference of two converted edges.
    // At 144 dpi a left of 285 and a width of 285 give a right edge at 29 + 29 = 58, although 570
    // twips converted at once make 57.
    EXPECT_EQ(rect.right - rect.left, Px(c.width));
    EXPECT_EQ(rect.bottom - rect.top, Px(c.height));
    EXPECT_EQ(WindowText(control), c.caption);

    // The font asked for, whatever this system matches it with.
    const LOGFONTW font = FontOf(control);
    EXPECT_EQ(Narrow(font.lfFaceName), c.family);
    // A point is 1/72 inch, so 15.75 points at 96 dpi are 21 pixels and lfHeight is -21.
    EXPECT_EQ(font.lfHeight, -static_cast<LONG>(std::lround(c.pointSize * ExpectedDpi() / 72.0)));
    EXPECT_EQ(font.lfWeight, c.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(font.lfUnderline != 0, c.underline);
    // The charset that covers Polish letters; another one could let the system pick a font without
    // them.
    EXPECT_EQ(font.lfCharSet, EASTEUROPE_CHARSET);
}

INSTANTIATE_TEST_SUITE_P(Controls, Win32Layout, ::testing::ValuesIn(kControlCases),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Win32Form, LabelsShowTheWindowBackgroundAndTheHeadingIsDarkGreen)
{
    // Only a carrier for the answer: the window sets text colour and background mode on it, and
    // both are read back. Nothing is drawn, so no bitmap is selected.
    HDC dc = CreateCompatibleDC(nullptr);
    for (const ControlCase& c : kControlCases) {
        if (c.kind != Kind::Label)
            continue;
        SCOPED_TRACE(std::string(c.name));
        // The question a static control puts to its parent before it paints. Asking it by hand
        // shows the colours without depending on fonts or on what has reached the screen.
        const LRESULT brush = SendMessageW(form->window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(Control(c.name)));
        // The system keeps one brush for each of its colours, so comparing handles is enough.
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        EXPECT_EQ(GetTextColor(dc), c.name == "Label1" ? RGB(0, 128, 0) : GetSysColor(COLOR_WINDOWTEXT));
    }
    DeleteDC(dc);
}

// The window's client area as it is on the screen, one COLORREF a pixel.
class ScreenCopy {
public:
    explicit ScreenCopy(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        m_width = client.right;
        m_height = client.bottom;
        BITMAPINFO info{};
        // The negative height stores the top row first, so that at() can count y downwards from
        // the start. At 32 bits a pixel the rows carry no padding, and m_width is also the step
        // from row to row.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_width, -m_height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        // The form does not clip its children, so the device context of its client area also
        // covers what the labels and boxes have drawn there.
        HDC screen = GetDC(window);
        HDC memory = CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, m_width, m_height, screen, 0, 0, SRCCOPY);
        // GDI may hold drawing calls back in a batch. They must be carried out before the program
        // reads the bitmap's memory directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // The pixels belong to the bitmap and vanish with DeleteObject, so they are copied out
        // first.
        m_pixels.assign(pixels, pixels + static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
        // A bitmap cannot be deleted while it is selected into a device context; putting the old
        // one back comes before DeleteObject.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }

    COLORREF at(int x, int y) const
    {
        // A pixel here is 0x00RRGGBB, while a COLORREF is 0x00BBGGRR: 0x00FF8000 is red 255, green
        // 128, blue 0 and becomes 0x000080FF.
        const std::uint32_t bgrx = m_pixels.at(static_cast<std::size_t>(y) * m_width + x);
        return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
    }

    // The commonest colour inside `rect` other than `background`: in a line of
    // text, the colour of its ink (edges are blended, strokes and underline are not).
    COLORREF ink(const RECT& rect, COLORREF background) const
    {
        std::map<COLORREF, int> counts;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (at(x, y) != background)
                    ++counts[at(x, y)];
            }
        }
        // The map is ordered by colour value and max_element keeps the first of equals, so a tie
        // always goes to the lower COLORREF.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // An area of nothing but background has no ink. Returning the background makes a label not
        // drawn yet differ from the heading colour a test waits for.
        return most == counts.end() ? background : most->first;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

std::string Hex(COLORREF color)
{
    // Room for the number sign, six digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

// Changes system colours for the whole desktop, as a theme does, and puts
// them back however the test ends.
class SystemColorChange {
public:
    SystemColorChange(std::initializer_list<std::pair<INT, COLORREF>> colors)
    {
        for (const auto& [element, color] : colors) {
            m_elements.push_back(element);
            // The old value is read before SetSysColors runs, since afterwards GetSysColor would
            // give the new one. The three vectors run in parallel: the same index stands for the
            // same element.
            m_before.push_back(GetSysColor(element));
            m_after.push_back(color);
        }
        // Changes all the listed colours in one call and tells the windows with WM_SYSCOLORCHANGE,
        // so the form never sees a half-changed theme.
        SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_after.data());
    }
    ~SystemColorChange() { SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_before.data()); }
    SystemColorChange(const SystemColorChange&) = delete;
    SystemColorChange& operator=(const SystemColorChange&) = delete;

private:
    std::vector<INT> m_elements;
    std::vector<COLORREF> m_before, m_after;
};

class Win32Theme : public Win32Form, public ::testing::WithParamInterface<HeadingColorCase> {};

TEST_P(Win32Theme, ColoursChangedWhileShownRepaintTheBackgroundAndKeepTheHeadingLegible)
{
    const HeadingColorCase& c = GetParam();
    const COLORREF background = RGB(c.background.red, c.background.green, c.background.blue);
    const COLORREF heading = RGB(c.heading.red, c.heading.green, c.heading.blue);
    // The window colour (a text box's background) set apart from every button
    // face, so that a window painted with it is told from one painted right.
    const SystemColorChange theme = {{COLOR_BTNFACE, background}, {COLOR_WINDOW, RGB(255, 0, 255)}};

    // A corner where no control stands, and the heading's own box.
    const RECT label = ClientRect(Control("Label1"));
    // Repainting happens through the queue, so each try pumps and takes a new copy. Background and
    // heading have to be right in the same copy; a right background with the old heading does not
    // count.
    const bool drawn = PumpUntil([&] {
        const ScreenCopy screen(form->window());
        return screen.at(2, 2) == background && screen.ink(label, background) == heading;
    });
    // A last look for the message, so that a failure reports the colours that were on the screen
    // when the wait ended.
    const ScreenCopy screen(form->window());
    EXPECT_TRUE(drawn) << "background " << Hex(screen.at(2, 2)) << ", heading " << Hex(screen.ink(label, background))
                       << "; expected " << Hex(background) << " and " << Hex(heading);
}

INSTANTIATE_TEST_SUITE_P(ButtonFaces, Win32Theme, ::testing::ValuesIn(kHeadingColorCases),
                         wycenix::tables::ByRowName());

// Wine cannot switch high contrast on, so the rule is asked directly: in high
// contrast the heading, like every text, takes the user's window text colour.
TEST(Win32Colors, HighContrastGivesEveryStaticTextTheWindowTextColour)
{
    // The second value is the window text colour. Yellow differs both from the heading's green and
    // from the plain black, so the check shows which rule gave the colour.
    const wycenix::ui::win32::SystemColors highContrast = {true, RGB(255, 255, 0), RGB(0, 0, 0)};
    const wycenix::ui::win32::SystemColors plain = {false, RGB(0, 0, 0), RGB(0xF0, 0xF0, 0xF0)};
    for (const wycenix::ui::ControlEntry& control : wycenix::ui::kControls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(wycenix::ui::win32::StaticTextColor(control, highContrast), RGB(255, 255, 0));
        EXPECT_EQ(wycenix::ui::win32::StaticTextColor(control, plain),
                  control.name == "Label1" ? RGB(0, 128, 0) : RGB(0, 0, 0));
    }
}

// What SPI_GETHIGHCONTRAST gives: on ordinary Windows the feature is
// available but off, and the heading keeps its green there.
struct HighContrastCase {
    const char* name;
    DWORD flags;
    bool on;
};
class Win32HighContrastFlags : public ::testing::TestWithParam<HighContrastCase> {};

TEST_P(Win32HighContrastFlags, OnlyTheOnFlagMeansHighContrast)
{
    EXPECT_EQ(wycenix::ui::win32::HighContrastOn(GetParam().flags), GetParam().on);
}

// The rows with HCF_AVAILABLE but without HCF_HIGHCONTRASTON matter most: a rule that took any
// non-zero flags for "on" would still pass "Neither" but fail there.
const HighContrastCase kHighContrastCases[] = {
    {"On", HCF_AVAILABLE | HCF_HIGHCONTRASTON, true},
    {"OnWithItsHotKey", HCF_HIGHCONTRASTON | HCF_HOTKEYACTIVE | HCF_HOTKEYAVAILABLE, true},
    {"AvailableOnly", HCF_AVAILABLE, false},
    {"AvailableWithItsHotKey", HCF_AVAILABLE | HCF_HOTKEYACTIVE | HCF_HOTKEYAVAILABLE, false},
    {"Neither", 0, false},
};
INSTANTIATE_TEST_SUITE_P(Flags, Win32HighContrastFlags, ::testing::ValuesIn(kHighContrastCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wine's SetSysColors repaints every window itself, which would hide a window
// that repaints only its own background on a change. So the heading is first
// scribbled over, then the window alone is told of a change: only the window
// can bring the label back, in its colour.
class Win32Repaint : public Win32Form, public ::testing::WithParamInterface<UINT> {};

TEST_P(Win32Repaint, AChangeNotificationAloneRedrawsTheLabels)
{
    HWND heading = Control("Label1");
    // In the form's coordinates, for use on a ScreenCopy; the rectangle filled below is in the
    // label's own coordinates, as its device context requires.
    const RECT label = ClientRect(heading);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const auto inkIs = [&](COLORREF ink) {
        return PumpUntil([&] { return ScreenCopy(form->window()).ink(label, face) == ink; });
    };
    // The heading must have been green once. Otherwise the green at the end could be its first
    // painting and prove nothing about the notification.
    ASSERT_TRUE(inkIs(RGB(0, 128, 0))) << "the heading was never drawn";

    const COLORREF scribble = RGB(255, 0, 255);
    HBRUSH brush = CreateSolidBrush(scribble);
    HDC dc = GetDC(heading);
    RECT all{};
    GetClientRect(heading, &all);
    FillRect(dc, &all, brush); // drawn without invalidating anything
    ReleaseDC(heading, dc);
    DeleteObject(brush);
    GdiFlush();
    ASSERT_TRUE(inkIs(scribble)) << "the scribble did not reach the screen";

    // The handler runs inside this call, but the painting it asks for comes through the queue;
    // inkIs therefore pumps while it looks for the green.
    SendMessageW(form->window(), GetParam(), 0, 0);
    const bool redrawn = inkIs(RGB(0, 128, 0));
    EXPECT_TRUE(redrawn) << "the heading shows " << Hex(ScreenCopy(form->window()).ink(label, face));
}

INSTANTIATE_TEST_SUITE_P(Notifications, Win32Repaint,
                         ::testing::Values(WM_SYSCOLORCHANGE, WM_SETTINGCHANGE, WM_THEMECHANGED),
                         [](const ::testing::TestParamInfo<UINT>& info) {
                             // Test names may hold only letters, digits and underscores, and the
                             // parameter is a bare number. A fourth message in Values needs a case
                             // of its own here: under default it would repeat the name
                             // ThemeChanged, and GoogleTest refuses duplicates.
                             switch (info.param) {
                             case WM_SYSCOLORCHANGE:
                                 return std::string("SysColorChange");
                             case WM_SETTINGCHANGE:
                                 return std::string("SettingChange");
                             default:
                                 return std::string("ThemeChanged");
                             }
                         });

TEST_F(Win32Form, FrameLiesBehindTheButtonsItSurrounds)
{
    // Lower in the z-order is drawn first, that is behind.
    HWND frame = Control("Frame1");
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
        bool frameBelow = false;
        // GW_HWNDNEXT steps to the sibling next lower in the z-order, so the walk from a button to
        // the end meets the frame only if the frame lies below it.
        for (HWND next = GetWindow(Control(button), GW_HWNDNEXT); next != nullptr; next = GetWindow(next, GW_HWNDNEXT))
            frameBelow = frameBelow || next == frame;
        EXPECT_TRUE(frameBelow) << button;
    }
}

// Windows' own accessible object for a control, as a stand-in: Wine 8 makes
// none for these classes. It names every part "płyta główna :", describes
// none, and counts its references.
class StandardStandIn final : public IAccessible {
public:
    // Starts with the one reference that WithTexts takes over from the caller. The object lives on
    // the test's stack, so Release only counts and deletes nothing, and the count can be read
    // after the last release.
    LONG references = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all
        // three. Any other interface is refused.
        if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IDispatch) && !IsEqualIID(id, IID_IAccessible))
            return E_NOINTERFACE;
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    // Gives the same name for whichever child is asked, so a test can tell a forwarded question
    // from one answered by the wrapper. The string passes to the caller, who frees it with
    // SysFreeString.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT, BSTR* name) override
    {
        *name = SysAllocString(L"p\u0142yta g\u0142\u00f3wna :");
        return S_OK;
    }
    // S_FALSE counts as success although there is no text, so a caller has to check the pointer as
    // well as the result.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override
    {
        *description = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT* role) override
    {
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    // Nothing else is asked here.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG*, LONG*, LONG*, LONG*, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG, LONG, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
};

// Names a part of an accessible object the way its methods expect. CHILDID_SELF, which is 0, means
// the object itself; its parts count from 1.
VARIANT Child(LONG id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A text that the accessible object gives for CHILD (get_accName,
// get_accDescription); empty where it gives none.
using TextOfChild = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

// Calls either getter through a pointer to member. The call stays virtual, so it reaches the
// override of the object given and not a fixed class.
std::string Said(IAccessible& accessible, TextOfChild text, LONG child)
{
    BSTR given = nullptr;
    const HRESULT result = (accessible.*text)(Child(child), &given);
    std::string said = SUCCEEDED(result) && given != nullptr ? Narrow(given) : std::string();
    // Accepts null, so the case without a text needs no branch.
    SysFreeString(given);
    return said;
}

std::string NameOf(IAccessible& accessible, LONG child) { return Said(accessible, &IAccessible::get_accName, child); }

std::string DescriptionOf(IAccessible& accessible, LONG child)
{
    return Said(accessible, &IAccessible::get_accDescription, child);
}

TEST(Win32Accessible, TheControlItselfTakesTheTextsAndTheStandardObjectTheRest)
{
    StandardStandIn standard;
    IAccessible* accessible = WithTexts(&standard, {L"p\u0142yta g\u0142\u00f3wna", L"1 z 3"});
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(NameOf(*accessible, CHILDID_SELF), "płyta główna");
    EXPECT_EQ(DescriptionOf(*accessible, CHILDID_SELF), "1 z 3");
    EXPECT_EQ(NameOf(*accessible, 1), "płyta główna :"); // a part of it is not the control
    VARIANT role{};
    ASSERT_EQ(accessible->get_accRole(Child(CHILDID_SELF), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
    IAccessible* again = nullptr;
    // A client that asks for the interface again must get the wrapper back. If it got the standard
    // object instead, the texts would be lost to it.
    ASSERT_EQ(accessible->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(again, accessible);
    // QueryInterface added a reference. Unless it is returned here, the Release below would not be
    // the last and the standard object would keep its count of 1.
    again->Release();
    accessible->Release();
    EXPECT_EQ(standard.references, 0) << "the standard object is released with the last reference";
}

TEST(Win32Accessible, AnEmptyTextLeavesTheStandardOne)
{
    StandardStandIn standard;
    IAccessible* accessible = WithTexts(&standard, {{}, {}});
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(NameOf(*accessible, CHILDID_SELF), "płyta główna :");
    EXPECT_EQ(DescriptionOf(*accessible, CHILDID_SELF), "");
    accessible->Release();
}

class Win32AccessibleName : public Win32Form, public ::testing::WithParamInterface<AccessibleNameCase> {};

TEST_P(Win32AccessibleName, EachControlGivesTheNameAndDescriptionAScreenReaderSays)
{
    const AccessibleNameCase& c = GetParam();
    HWND control = Control(c.control);
    // Holds a value only where the program gives texts of its own, and is empty for a control left
    // to the system.
    const auto texts = AccessibleTextsOf(control);
    if (ClassName(control) == "Button") {
        // A check box or button is named by its own caption, as Windows does.
        EXPECT_FALSE(texts.has_value());
        EXPECT_EQ(WindowText(control), c.name);
        return;
    }
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(Narrow(texts->name), c.name);
    EXPECT_EQ(Narrow(texts->description), c.description);
    // Where a program that says nothing itself is named from: the static
    // text just before the box, caption and colon.
    EXPECT_EQ(ClassName(GetWindow(control, GW_HWNDPREV)), "Static");
}

INSTANTIATE_TEST_SUITE_P(Boxes, Win32AccessibleName, ::testing::ValuesIn(kAccessibleNameCases),
                         [](const ::testing::TestParamInfo<AccessibleNameCase>& info) {
                             return std::string(info.param.control);
                         });

TEST_F(Win32Form, TheWindowIsDescribedByItsInstructions)
{
    const auto texts = AccessibleTextsOf(form->window());
    ASSERT_TRUE(texts.has_value());
    // An empty name leaves the standard one in force, so only the description is added to what the
    // system says about the window.
    EXPECT_EQ(texts->name, L"");
    EXPECT_EQ(Narrow(texts->description), kFormDescription);
}

// --- Keyboard -----------------------------------------------------------------

TEST_F(Win32Form, StartsEmptyUncheckedWithTheFocusInText1)
{
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(Text(n), "") << "Text" << n;
    EXPECT_EQ(SendMessageW(Control("Check1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // Posted to whatever has the focus, with no SetFocus before it: that the digits arrive in
    // Text1 shows where the window put the focus when it opened.
    for (wchar_t c : std::wstring(L"250"))
        PostMessageW(GetFocus(), WM_CHAR, c, 1);
    Pump();
    EXPECT_EQ(Text(1), "250");
}

TEST_F(Win32Form, TabWalksTheBoxesThenTheCheckBoxAndButtonsAndRoundAgain)
{
    std::vector<std::string> visited, expected;
    // Each name in kTabOrder is where the focus stands after a Tab, not before it, so the list
    // begins with the stop that follows Text1.
    for (std::string_view name : kTabOrder) {
        expected.emplace_back(name);
        PressKey(VK_TAB);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, expected);
}

// The program's own message loop, not the tests' pump, must hand Tab to the
// dialog keys: the key is queued, the loop runs, and a timer (which comes
// only once the queue is empty) notes where the focus went and closes the window.
TEST_F(Win32Form, TheProgramsMessageLoopMovesTheFocusWithTab)
{
    // The timer callback has to be a plain function, so the lambda may capture nothing; static
    // variables can be used without a capture. They outlive the test, hence the assignments below,
    // which also cover a repeated run.
    static std::string focusAfterTab;
    static decltype(this) self = nullptr;
    focusAfterTab.clear();
    self = this;
    PressKeyQueued(VK_TAB);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        // The timer comes again every 50 ms until it is killed. FocusName never gives an empty
        // text, so after the first time the close request is not posted again.
        if (focusAfterTab.empty()) {
            focusAfterTab = self->FocusName();
            PostMessageW(self->form->window(), WM_CLOSE, 0, 0);
        }
    });
    // Returns only after the window is closed, which is why the focus is noted in the callback
    // while the controls still exist.
    EXPECT_EQ(form->run(), 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(focusAfterTab, "Text2");
}

TEST_F(Win32Form, FocusComesBackAfterAMessageBox)
{
    // Starts away from the button, so that the focus found on Command3 afterwards was brought
    // there by the click and not left over from the start.
    SetFocus(Box(5));
    BoxAnswerer answerer;
    Click("Command3");
    ASSERT_EQ(answerer.boxes.size(), 1U);
    // The clicked button, as the click left it.
    EXPECT_TRUE(PumpUntil([&] { return FocusName() == "Command3"; })) << "the focus is on " << FocusName();
}

class Win32Keys : public Win32Form, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Win32Keys, NeitherEnterNorEscapePressesAButton)
{
    const KeyCase& c = GetParam();
    // One price is enough to tell the buttons apart: clearing would remove the "100", and
    // calculating would fill Text16 and Text17, which start empty.
    SetText(1, "100");
    SetFocus(Control(c.focus));
    BoxAnswerer answerer;
    PressKey(c.key == Key::Escape ? VK_ESCAPE : VK_RETURN, c.key == Key::KeypadEnter);

    EXPECT_TRUE(answerer.boxes.empty()) << "a button showed a message box";
    EXPECT_EQ(Text(1), "100") << "Wykasuj was pressed, or the key was typed";
    EXPECT_EQ(Text(16), "") << "Oblicz was pressed";
    EXPECT_EQ(Text(17), "");
    EXPECT_TRUE(IsWindow(form->window()) && IsWindowVisible(form->window())) << "the key closed the window";
    EXPECT_EQ(FocusName(), std::string(c.focus));
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32Keys, ::testing::ValuesIn(kKeyCases), wycenix::tables::ByRowName());

// --- Commands -----------------------------------------------------------------

class Win32Compute : public Win32Form, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(Win32Compute, ObliczWritesBothTotals)
{
    const ComputeCase& c = GetParam();
    TypePrices(c.prices);
    SetNetPrices(c.netPrices);
    // No box is expected, but one that came would hold Click in its modal loop. The answerer
    // closes it and records it, so the test fails on the list instead of waiting.
    BoxAnswerer answerer;
    Click("Command1");

    // Only the net total goes through Localised; the gross total has to match the table character
    // for character.
    EXPECT_EQ(Text(16), Localised(c.net));
    EXPECT_EQ(Text(17), c.gross);
    EXPECT_TRUE(answerer.boxes.empty());
    for (std::size_t row = 0; row < c.prices.size(); ++row)
        EXPECT_EQ(Text(static_cast<int>(row) + 1), c.prices[row]) << "the prices are left as typed";
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32Compute, ::testing::ValuesIn(kComputeCases), wycenix::tables::ByRowName());

class Win32Overflow : public Win32Form, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(Win32Overflow, TotalsStayAndAWarningSaysWhy)
{
    const OverflowCase& c = GetParam();
    // A calculation that succeeds first gives the totals known values, 78 and 100. Empty boxes
    // could not show whether an overflow leaves the totals alone or clears them.
    SetText(1, "100");
    Click("Command1");
    SetPrices(c.prices);
    SetNetPrices(c.netPrices);

    BoxAnswerer answerer;
    Click("Command1");

    EXPECT_EQ(Text(16), "78");
    EXPECT_EQ(Text(17), "100");
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_EQ(answerer.boxes[0].owner, form->window());
    // For a system icon LoadIconW returns a shared handle, the same on each call, so equal handles
    // mean the same icon. A shared icon must not be destroyed.
    EXPECT_EQ(answerer.boxes[0].icon, LoadIconW(nullptr, IDI_WARNING));
    EXPECT_EQ(answerer.boxes[0].title, "Wycenix");
    EXPECT_EQ(answerer.boxes[0].text, kOverflowText);
    EXPECT_FALSE(answerer.forced);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32Overflow, ::testing::ValuesIn(kOverflowCases), wycenix::tables::ByRowName());

class Win32Message : public Win32Form, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(Win32Message, RealBoxIsReadAndDismissed)
{
    const MessageCase& c = GetParam();
    SetText(1, c.price);
    BoxAnswerer answerer;
    Click(c.button);

    ASSERT_EQ(answerer.boxes.size(), 1U) << "no message box, or more than one";
    const SeenBox& box = answerer.boxes[0];
    EXPECT_FALSE(answerer.forced) << "the box did not close when answered";
    EXPECT_EQ(box.owner, form->window()) << "the box must be modal to the window";
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.text.find('\r'), std::string::npos) << "lines end with a bare line feed";
    EXPECT_EQ(box.icon, LoadIconW(nullptr, c.icon == Icon::Warning ? IDI_WARNING : IDI_INFORMATION));
    // Compares the whole list, so an additional visible button fails the test as surely as a
    // missing OK.
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_TRUE(IsWindowVisible(form->window()));
    EXPECT_EQ(Text(1), c.price);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Win32Message, ::testing::ValuesIn(kMessageCases), wycenix::tables::ByRowName());

TEST_F(Win32Form, WykasujEmptiesEveryBoxAndKeepsTheCheckBox)
{
    // Fills all 17 boxes, the two totals included, with texts from 11 to 187, so that a box left
    // out of the clearing shows which one it is.
    for (int n = 1; n <= 17; ++n)
        SetText(n, std::to_string(n * 11));
    // The opposite of the state the form starts in; a command that reset the check box would
    // otherwise go unnoticed.
    SetNetPrices(true);
    Click("Command2");
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(Text(n), "") << "Text" << n << " kept its text";
    EXPECT_EQ(SendMessageW(Control("Check1"), BM_GETCHECK, 0, 0), BST_CHECKED);

    // Empty boxes count as nothing, so the totals become "0" and do not stay empty.
    Click("Command1");
    EXPECT_EQ(Text(16), "0");
    EXPECT_EQ(Text(17), "0");
}

TEST_F(Win32Form, TotalsBoxesAreNeverRead)
{
    SetText(1, "100");
    // If the totals boxes were summed as prices, the 5000 would show in the result. With only
    // Text1 counted, 100 gives 78 and 100.
    SetText(16, "5000");
    SetText(17, "abc");
    Click("Command1");
    EXPECT_EQ(Text(16), "78");
    EXPECT_EQ(Text(17), "100");
}

// Whatever UTF-16 a box can hold reaches the calculation without harm.
TEST_F(Win32Form, AnyTextABoxHoldsIsRead)
{
    // Put together from pieces because a hexadecimal escape takes in every hex digit that follows:
    // written in one literal, "\xD800" and "12" would be read as a single number.
    const std::wstring loneSurrogates = std::wstring(L"\xD800") + L"12" + L"\xDC00";
    SetWindowTextW(Box(1), loneSurrogates.c_str());
    SetWindowTextW(Box(2), L"\x0001\x001b\x007f 7");
    SetWindowTextW(Box(3), L"3\xD83D\xDCBB");
    BoxAnswerer answerer;
    Click("Command1");
    EXPECT_EQ(Text(17), "3"); // the surrogate pair ends the 3; the rest hold no leading number
    EXPECT_TRUE(answerer.boxes.empty());

    // As long as a box can be made to hold: a number beyond the double range.
    const auto limit = static_cast<std::size_t>(SendMessageW(Box(1), EM_GETLIMITTEXT, 0, 0));
    // The length comes from the control, not from a constant. A double ends near 1.8e308, so 309
    // nines are already too many for it.
    const std::wstring nines(limit, L'9');
    SetWindowTextW(Box(1), nines.c_str());
    // Makes sure the box took the whole text; a shortened one could fall back into the double
    // range and no warning would come.
    ASSERT_EQ(static_cast<std::size_t>(GetWindowTextLengthW(Box(1))), limit);
    Click("Command1");
    // The same answerer has watched both clicks and was empty after the first, so this one box
    // belongs to the second.
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_EQ(answerer.boxes[0].text, kOverflowText);
}

} // namespace
