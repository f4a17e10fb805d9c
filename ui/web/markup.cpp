// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/markup.h"

#include "ui/formcommands.h"
#include "ui/legiblecolor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <sstream>

namespace wycenix::ui::web {
namespace {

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

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
// added to a temporary string.
std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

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
        families += Joined({", ", s.generic});
    }
    return families;
}

std::string Font(const FontStyle& font)
{
    return "font-family: " + FontFamilies(font.family) + "; font-size: " + Points(font.pointSize) +
           "; font-weight: " + (font.bold ? "bold" : "normal") +
           "; text-decoration: " + (font.underline ? "underline" : "none") + ";";
}

std::string Hex(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

// The element that takes a control's rectangle: a check box's <label>.
std::string PlacedId(const ControlEntry& entry)
{
    return std::string(entry.name) + (entry.kind == ControlKind::CheckBox ? "Label" : "");
}

// Below the window's width: one column in the Tab order, each caption beside
// its box, every box, button and the check box with its caption at least
// 44 px high, text boxes at 16 px so that phones do not zoom in on focus. The
// texts that caption nothing (the heading, the instructions, the footnote)
// come before the price rows if on the desktop they stand above the last of
// them, after everything if not; the frame, a border only, goes.
// FORM, CONTROL and CHECK are the selectors of the window, of every control
// and of the check box's label.
std::string NarrowStyle(const std::string& form, const std::string& control, const std::string& check)
{
    int lastRowTop = 0;
    for (std::size_t box : kPriceBoxes)
        lastRowTop = std::max(lastRowTop, kFormControls[box].rect.top);

    std::ostringstream css;
    css << "@media (max-width: " << kNarrowBelowPx - 1 << ".98px) {\n"
        << form << " { width: auto; height: auto; display: grid; grid-template-columns: auto minmax(0, 1fr); "
        << "gap: 8px 12px; align-items: center; padding: 12px; overflow: visible; }\n"
        << control << " { position: static; width: auto; height: auto; }\n"
        << form << " div." << kControlClass << ", " << check << ", " << form << " button { grid-column: 1 / -1; }\n"
        << form << " label." << kControlClass << ", " << check << ", " << form << " input[type=\"text\"], " << form
        << " button { min-height: 44px; }\n"
        << form << " label." << kControlClass << " { display: flex; align-items: center; }\n"
        << form << " input[type=\"text\"] { width: 100%; font-size: 16px; }\n"
        << check << " input { width: 24px; height: 24px; }\n"
        << form << " fieldset { display: none; }\n";
    for (const ControlEntry& entry : kFormControls) {
        if (entry.kind == ControlKind::Label && entry.buddy.empty())
            css << "#" << entry.name << " { order: " << (entry.rect.top < lastRowTop ? -1 : 1) << "; }\n";
    }
    css << "}\n";
    return css.str();
}

} // namespace

std::string FormMarkup()
{
    std::ostringstream html;
    // Busy until the module has wired the buttons (see Form1).
    html << "<div id=\"" << kForm << "\" aria-busy=\"true\">\n";
    bool first = true;
    for (const ControlEntry& entry : kFormControls) {
        const WebControl& web = kWebControls[static_cast<std::size_t>(entry.kind)];
        const std::string caption = Escaped(entry.caption);
        const std::string id = Joined({"id=\"", entry.name, "\""});
        const std::string control = Joined({" class=\"", kControlClass, "\""});
        switch (entry.kind) {
        case ControlKind::Label:
            if (entry.buddy.empty())
                html << "<div " << id << control << ">" << caption << "</div>\n";
            else
                html << "<label " << id << control << " for=\"" << entry.buddy << "\">" << caption << "</label>\n";
            break;
        case ControlKind::TextBox:
            // The first box has the focus as soon as the page is shown. The
            // text keyboard on phones: a decimal pad would offer ',' as the
            // decimal mark, and a comma ends a price.
            html << "<input " << id << control << " type=\"" << web.type << "\" inputmode=\"text\""
                 << " autocomplete=\"off\" spellcheck=\"false\"" << (first ? " autofocus" : "") << ">\n";
            first = false;
            break;
        case ControlKind::CheckBox:
            // The box and its caption together fill the control's rectangle.
            html << "<label id=\"" << PlacedId(entry) << "\" class=\"" << kControlClass << ' ' << kCheckClass
                 << "\"><input " << id << " type=\"" << web.type << "\">" << caption << "</label>\n";
            break;
        case ControlKind::Frame:
            html << "<fieldset " << id << control << "><legend>" << caption << "</legend></fieldset>\n";
            break;
        case ControlKind::Button:
            html << "<button " << id << control << " type=\"" << web.type << "\">" << caption << "</button>\n";
            break;
        }
    }
    html << "</div>\n";
    return html.str();
}

// A dialog whose form closes it: OK and Escape close it, and the browser
// gives the focus back to where it was.
std::string MessageMarkup()
{
    std::ostringstream html;
    html << "<dialog id=\"" << kMessage << "\" aria-labelledby=\"" << kMessageTitle << "\" aria-describedby=\""
         << kMessageText << "\">\n"
         << "<form method=\"dialog\">\n"
         << "<h2 id=\"" << kMessageTitle << "\"></h2>\n"
         << "<span id=\"" << kMessageIcon << "\" role=\"img\"></span>\n"
         << "<p id=\"" << kMessageText << "\"></p>\n"
         << "<button id=\"" << kMessageOk << "\" autofocus>" << Escaped(kMessageButton) << "</button>\n"
         << "</form>\n</dialog>\n";
    return html.str();
}

std::string FormStyle()
{
    const std::string form = Joined({"#", kForm});
    const std::string control = Joined({form, " .", kControlClass});
    const std::string check = Joined({form, " .", kCheckClass});
    const std::string message = Joined({"#", kMessage});
    const std::string icon = Joined({message, " .", kIconClass});
    std::ostringstream css;
    css << "/* Made from the window's layout tables: where each control stands, its font, its colour. */\n";

    // The faces, and the colours the tables fix, kept legible on each.
    for (const Scheme& scheme : kSchemes) {
        const bool media = !scheme.media.empty();
        if (media)
            css << "@media " << scheme.media << " {\n";
        css << ":root { color-scheme: light dark; --face: " << Hex(scheme.face) << "; --text: " << Hex(scheme.text)
            << "; }\n";
        for (const ControlEntry& entry : kFormControls) {
            if (const auto color = ControlTextColor(entry, scheme.face))
                css << "#" << entry.name << " { color: " << Hex(*color) << "; }\n";
        }
        if (media)
            css << "}\n";
    }

    css << "body { margin: 0; background: var(--face); color: var(--text); }\n"
        << form << " { position: relative; overflow: hidden; width: " << Px(kFormClientWidth)
        << "; height: " << Px(kFormClientHeight) << "; background: var(--face); color: var(--text); "
        << Font(kFonts[static_cast<std::size_t>(FontRole::Window)]) << " }\n"
        << control << " { position: absolute; box-sizing: border-box; margin: 0; padding: 0; }\n"
        << form << " div"
        << "." << kControlClass << ", " << form << " label." << kControlClass
        << " { overflow-wrap: normal; line-height: 1.15; }\n"
        << form << " input[type=\"text\"] { padding: 0 2px; }\n"
        << check << " { display: flex; align-items: center; gap: 4px; }\n"
        << check << " input { margin: 0 0 0 2px; }\n"
        << form << " button { white-space: nowrap; } /* one line, as on the desktop */\n"
        << form << " fieldset { border: 2px groove; }\n"
        << form << " legend { margin-left: 6px; padding: 0 2px; }\n";

    for (const ControlEntry& entry : kFormControls) {
        const TwipRect& r = entry.rect;
        css << "#" << PlacedId(entry) << " { left: " << Px(r.left) << "; top: " << Px(r.top)
            << "; width: " << Px(r.width) << "; height: " << Px(r.height) << "; "
            << Font(kFonts[static_cast<std::size_t>(entry.font)]);
        if (entry.kind == ControlKind::Label)
            css << " text-align: " << (entry.align == Align::Center ? "center" : "left") << ";";
        css << " }\n";
    }

    css << message << " { max-width: 28rem; " << Font(kFonts[static_cast<std::size_t>(FontRole::Window)]) << " }\n"
        << message << " h2 { margin: 0 0 0.75rem; font-size: 1em; }\n"
        << message << " p { display: inline-block; margin: 0 0 1rem 0.75rem; white-space: pre-line; "
        << "vertical-align: top; } /* a line feed in a message is a line break */\n"
        << message << " button { display: block; min-width: 6rem; margin: 0 auto; }\n";
    for (MessageIcon kind : {MessageIcon::Information, MessageIcon::Warning}) {
        const std::string_view name = IconKindClass(kind);
        css << icon << "." << name << "::before { display: inline-block; width: 1.6em; height: 1.6em; "
            << "border-radius: " << (kind == MessageIcon::Warning ? "0.2em" : "50%")
            << "; text-align: center; line-height: 1.6em; font-weight: bold; background: var(--" << name
            << "-back); color: var(--" << name << "-mark); content: \"" << IconMark(kind) << "\"; }\n";
    }
    css << NarrowStyle(form, control, check);
    return css.str();
}

} // namespace wycenix::ui::web
