// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/form1.h"

#include "ui/legiblecolor.h"
#include "ui/web/dom.h"
#include "ui/web/markup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace wycenix::ui {
namespace {

using web::kForm;
using web::kMessage;
using web::kMessageIcon;
using web::kMessageOk;
using web::kMessageText;
using web::kMessageTitle;

// Events as the browser reports them: a button's click by its index in
// kCommandButtons, then the rest.
enum Handler : int {
    kFirstCommand = 0,
    kMessageOkClicked = static_cast<int>(kCommandButtons.size()),
    kMessageClosed,
    kViewportResized,
    kColorSchemeChanged,
};

// "rgb(240, 240, 240)" or "rgba(...)", as computed styles give colours.
std::optional<Rgb> ParseRgb(const std::string& css)
{
    int red = 0, green = 0, blue = 0;
    if (std::sscanf(css.c_str(), "rgb%*[a](%d, %d, %d", &red, &green, &blue) != 3 &&
        std::sscanf(css.c_str(), "rgb(%d, %d, %d", &red, &green, &blue) != 3)
        return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

std::string ToCss(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

// The text boxes' names, Text1 to Text17, in the table's order.
consteval std::array<std::string_view, kTextBoxCount> TextBoxNames()
{
    std::array<std::string_view, kTextBoxCount> names{};
    std::size_t next = 0;
    for (const ControlEntry& entry : kFormControls) {
        if (entry.kind == ControlKind::TextBox)
            names[next++] = entry.name;
    }
    return names;
}
constexpr auto kTextBoxes = TextBoxNames();

consteval std::string_view CheckBoxName()
{
    for (const ControlEntry& entry : kFormControls) {
        if (entry.kind == ControlKind::CheckBox)
            return entry.name;
    }
    return {};
}

Form1* g_form = nullptr;

} // namespace

void dom::HandleEvent(int handler)
{
    if (g_form != nullptr)
        g_form->handleEvent(handler);
}

// The window is in the page already (see markup.h); the module brings it to life.
Form1::Form1()
{
    g_form = this;
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i)
        dom::Listen(kCommandButtons[i].button, "click", kFirstCommand + static_cast<int>(i));
    dom::Listen(kMessageOk, "click", kMessageOkClicked);
    dom::Listen(kMessage, "close", kMessageClosed);
    // Neither key presses a button, as on the desktop; Enter would click the
    // focused one.
    dom::SwallowKey(kForm, "Enter");
    dom::ListenToViewport(kViewportResized, kColorSchemeChanged);
    fitViewport();
    applyTextColors();
    if (dom::FocusedId().empty())
        dom::Focus(kTextBoxes.front());
    dom::RegisterServiceWorker("sw.js");
}

void Form1::handleEvent(int handler)
{
    if (handler >= kFirstCommand && handler < kFirstCommand + static_cast<int>(kCommandButtons.size())) {
        RunCommand(kCommandButtons[static_cast<std::size_t>(handler - kFirstCommand)].command, *this);
        return;
    }
    switch (handler) {
    case kMessageOkClicked:
        dom::Close(kMessage);
        break;
    case kMessageClosed: // by OK, or by Escape as any modal dialog
        closeMessage();
        break;
    case kViewportResized:
        fitViewport();
        break;
    case kColorSchemeChanged:
        applyTextColors();
        break;
    default:
        break;
    }
}

// On a screen narrower than the window, the whole window is drawn smaller,
// keeping its layout.
void Form1::fitViewport()
{
    const int width = TwipsToPixels(kFormClientWidth);
    const double zoom = std::min(1.0, static_cast<double>(dom::ViewportWidth()) / width);
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", zoom);
    dom::SetStyle(kForm, "zoom", text);
}

// A control with a colour of its own keeps it legible against the window's
// background as the colour scheme has it now.
void Form1::applyTextColors()
{
    const auto background = ParseRgb(dom::ComputedStyle(kForm, "background-color"));
    if (!background)
        return;
    for (const ControlEntry& entry : kFormControls) {
        if (const auto color = ControlTextColor(entry, *background))
            dom::SetStyle(entry.name, "color", ToCss(*color));
    }
}

void Form1::closeMessage()
{
    if (!m_focusBeforeMessage.empty())
        dom::Focus(m_focusBeforeMessage);
    m_focusBeforeMessage.clear();
}

std::string Form1::boxText(std::size_t box) const { return dom::Value(kTextBoxes.at(box)); }

void Form1::setBoxText(std::size_t box, std::string_view text) { dom::SetValue(kTextBoxes.at(box), text); }

bool Form1::netPricesChecked() const { return dom::Checked(CheckBoxName()); }

std::string Form1::decimalSeparator() const { return dom::UserDecimalSeparator(); }

void Form1::showMessage(const Message& message)
{
    m_focusBeforeMessage = dom::FocusedId();
    dom::SetText(kMessageTitle, message.title);
    dom::SetAttribute(kMessageIcon, "aria-label", IconName(message.icon));
    dom::SetAttribute(kMessageIcon, "class", message.icon == MessageIcon::Warning ? "icon warning" : "icon information");
    dom::SetText(kMessageText, message.text); // the style sheet keeps its line feeds
    dom::ShowModal(kMessage);
    dom::Focus(kMessageOk);
}

} // namespace wycenix::ui
