// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/form1.h"

#include "ui/legiblecolor.h"
#include "ui/web/dom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace wycenix::ui {
namespace {

constexpr std::string_view kForm = "Form1";
constexpr std::string_view kMessage = "Message";
constexpr std::string_view kMessageTitle = "MessageTitle";
constexpr std::string_view kMessageIcon = "MessageIcon";
constexpr std::string_view kMessageText = "MessageText";
constexpr std::string_view kMessageOk = "MessageOk";

// Events as the browser reports them: a button's click by its index in
// kCommandButtons, then the rest.
enum Handler : int {
    kFirstCommand = 0,
    kMessageOkClicked = static_cast<int>(kCommandButtons.size()),
    kMessageClosed,
    kViewportResized,
    kColorSchemeChanged,
};

struct WebControl {
    std::string_view tag;
    std::string_view type; // the type attribute; empty for none
};

// Indexed by ControlKind. A label that names a box is a <label> for it.
constexpr std::array<WebControl, 5> kWebControls = {{
    {"div", {}},           // Label
    {"input", "text"},     // TextBox
    {"input", "checkbox"}, // CheckBox, inside a <label> with its caption
    {"fieldset", {}},      // Frame, its caption a <legend>
    {"button", "button"},  // Button
}};

std::string Px(int twips) { return std::to_string(TwipsToPixels(twips)) + "px"; }

std::string Points(double points)
{
    char text[16];
    std::snprintf(text, sizeof text, "%gpt", points);
    return text;
}

std::string Quoted(std::string_view family)
{
    return family.find(' ') == std::string_view::npos ? std::string(family) : '"' + std::string(family) + '"';
}

// The family the table asks for, then its substitutes, then a generic family.
std::string FontFamilies(std::string_view family)
{
    std::string families = Quoted(family);
    for (const FontSubstitute& s : kFontSubstitutes) {
        if (s.family != family)
            continue;
        for (std::string_view other : s.others) {
            if (!other.empty())
                families += ", " + Quoted(other);
        }
        families += ", " + std::string(s.generic);
    }
    return families;
}

void ApplyFont(std::string_view id, const FontStyle& font)
{
    dom::SetStyle(id, "font-family", FontFamilies(font.family));
    dom::SetStyle(id, "font-size", Points(font.pointSize));
    dom::SetStyle(id, "font-weight", font.bold ? "bold" : "normal");
    dom::SetStyle(id, "text-decoration", font.underline ? "underline" : "none");
}

void Place(std::string_view id, const TwipRect& r)
{
    dom::SetStyle(id, "left", Px(r.left));
    dom::SetStyle(id, "top", Px(r.top));
    dom::SetStyle(id, "width", Px(r.width));
    dom::SetStyle(id, "height", Px(r.height));
}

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

Form1::Form1()
{
    g_form = this;
    dom::Create("div", kForm, {});
    dom::SetStyle(kForm, "width", Px(kFormClientWidth));
    dom::SetStyle(kForm, "height", Px(kFormClientHeight));
    ApplyFont(kForm, kFonts[static_cast<std::size_t>(FontRole::Window)]);
    createControls();
    // Neither key presses a button, as on the desktop; Enter would click the
    // focused one.
    dom::SwallowKey(kForm, "Enter");
    dom::ListenToViewport(kViewportResized, kColorSchemeChanged);
    fitViewport();
    applyTextColors();
    dom::Focus(kTextBoxes.front());
    dom::RegisterServiceWorker("sw.js");
}

void Form1::createControls()
{
    for (const ControlEntry& entry : kFormControls) {
        const WebControl& web = kWebControls[static_cast<std::size_t>(entry.kind)];
        std::string_view placed = entry.name; // the element that takes the control's rectangle
        std::string wrapper;
        if (entry.kind == ControlKind::CheckBox) {
            // The box and its caption together fill the control's rectangle.
            wrapper = std::string(entry.name) + "Label";
            dom::Create("label", wrapper, kForm);
            dom::Create(web.tag, entry.name, wrapper);
            dom::AppendText(wrapper, entry.caption);
            placed = wrapper;
        } else {
            dom::Create(!entry.buddy.empty() ? "label" : web.tag, entry.name, kForm);
        }
        if (!web.type.empty())
            dom::SetAttribute(entry.name, "type", web.type);
        dom::SetAttribute(placed, "class", entry.kind == ControlKind::CheckBox ? "control check" : "control");
        Place(placed, entry.rect);
        ApplyFont(placed, kFonts[static_cast<std::size_t>(entry.font)]);

        switch (entry.kind) {
        case ControlKind::Label:
            if (!entry.buddy.empty())
                dom::SetAttribute(entry.name, "for", entry.buddy);
            dom::SetStyle(entry.name, "text-align", entry.align == Align::Center ? "center" : "left");
            dom::AppendText(entry.name, entry.caption);
            break;
        case ControlKind::TextBox:
            dom::SetAttribute(entry.name, "autocomplete", "off");
            dom::SetAttribute(entry.name, "spellcheck", "false");
            break;
        case ControlKind::Frame: {
            const std::string legend = std::string(entry.name) + "Caption";
            dom::Create("legend", legend, entry.name);
            dom::AppendText(legend, entry.caption);
            break;
        }
        case ControlKind::Button:
            dom::AppendText(entry.name, entry.caption);
            break;
        case ControlKind::CheckBox:
            break;
        }
    }
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i)
        dom::Listen(kCommandButtons[i].button, "click", kFirstCommand + static_cast<int>(i));

    // The one message box, built once and shown when needed.
    dom::Create("dialog", kMessage, {});
    dom::SetAttribute(kMessage, "aria-labelledby", kMessageTitle);
    dom::SetAttribute(kMessage, "aria-describedby", kMessageText);
    ApplyFont(kMessage, kFonts[static_cast<std::size_t>(FontRole::Window)]);
    dom::Create("h2", kMessageTitle, kMessage);
    dom::Create("span", kMessageIcon, kMessage);
    dom::SetAttribute(kMessageIcon, "role", "img");
    dom::Create("p", kMessageText, kMessage);
    dom::Create("button", kMessageOk, kMessage);
    dom::SetAttribute(kMessageOk, "type", "button");
    dom::SetAttribute(kMessageOk, "autofocus", "");
    dom::AppendText(kMessageOk, kMessageButton);
    dom::Listen(kMessageOk, "click", kMessageOkClicked);
    dom::Listen(kMessage, "close", kMessageClosed);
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
