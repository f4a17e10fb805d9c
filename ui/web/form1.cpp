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
        dom::Listen(kFormControls[kCommandButtons[i]].name, "click", kFirstCommand + static_cast<int>(i));
    dom::Listen(kMessageOk, "click", kMessageOkClicked);
    dom::Listen(kMessage, "close", kMessageClosed);
    // Neither key presses a button, as on the desktop; Enter would click the
    // focused one.
    dom::SwallowKey(kForm, "Enter");
    dom::ListenToViewport(kViewportResized, kColorSchemeChanged);
    fitViewport();
    applyTextColors();
    if (dom::FocusedId().empty())
        dom::Focus(kFormControls[kPriceBoxes.front()].name);
    dom::RegisterServiceWorker("sw.js");
}

void Form1::handleEvent(int handler)
{
    if (handler >= kFirstCommand && handler < kFirstCommand + static_cast<int>(kCommandButtons.size())) {
        const std::size_t button = kCommandButtons[static_cast<std::size_t>(handler - kFirstCommand)];
        RunCommand(kFormControls[button].command, *this);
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

std::string Form1::boxText(std::size_t control) const { return dom::Value(kFormControls.at(control).name); }

void Form1::setBoxText(std::size_t control, std::string_view text)
{
    dom::SetValue(kFormControls.at(control).name, text);
}

bool Form1::checked(std::size_t control) const { return dom::Checked(kFormControls.at(control).name); }

std::string Form1::decimalSeparator() const { return dom::UserDecimalSeparator(); }

void Form1::showMessage(const Message& message)
{
    m_focusBeforeMessage = dom::FocusedId();
    dom::SetText(kMessageTitle, message.title);
    dom::SetAttribute(kMessageIcon, "aria-label", IconName(message.icon));
    dom::SetAttribute(kMessageIcon, "class",
                      message.icon == MessageIcon::Warning ? "icon warning" : "icon information");
    dom::SetText(kMessageText, message.text); // the style sheet keeps its line feeds
    dom::ShowModal(kMessage);
    dom::Focus(kMessageOk);
}

} // namespace wycenix::ui
