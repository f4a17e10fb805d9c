// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/markup.h"

#include "ui/formcommands.h"

#include <array>
#include <cstdio>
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
        families += ", " + std::string(s.generic);
    }
    return families;
}

std::string Font(const FontStyle& font)
{
    return "font-family: " + FontFamilies(font.family) + "; font-size: " + Points(font.pointSize) +
           "; font-weight: " + (font.bold ? "bold" : "normal") +
           "; text-decoration: " + (font.underline ? "underline" : "none") + ";";
}

// The element that takes a control's rectangle: a check box's <label>.
std::string PlacedId(const ControlEntry& entry)
{
    return std::string(entry.name) + (entry.kind == ControlKind::CheckBox ? "Label" : "");
}

} // namespace

std::string FormMarkup()
{
    std::ostringstream html;
    html << "<div id=\"" << kForm << "\">\n";
    bool first = true;
    for (const ControlEntry& entry : kFormControls) {
        const WebControl& web = kWebControls[static_cast<std::size_t>(entry.kind)];
        const std::string caption = Escaped(entry.caption);
        switch (entry.kind) {
        case ControlKind::Label:
            if (entry.buddy.empty())
                html << "<div id=\"" << entry.name << "\" class=\"control\">" << caption << "</div>\n";
            else
                html << "<label id=\"" << entry.name << "\" class=\"control\" for=\"" << entry.buddy << "\">" << caption
                     << "</label>\n";
            break;
        case ControlKind::TextBox:
            // The first box has the focus as soon as the page is shown.
            html << "<input id=\"" << entry.name << "\" class=\"control\" type=\"" << web.type
                 << "\" autocomplete=\"off\" spellcheck=\"false\"" << (first ? " autofocus" : "") << ">\n";
            first = false;
            break;
        case ControlKind::CheckBox:
            // The box and its caption together fill the control's rectangle.
            html << "<label id=\"" << PlacedId(entry) << "\" class=\"control check\"><input id=\"" << entry.name
                 << "\" type=\"" << web.type << "\">" << caption << "</label>\n";
            break;
        case ControlKind::Frame:
            html << "<fieldset id=\"" << entry.name << "\" class=\"control\"><legend>" << caption
                 << "</legend></fieldset>\n";
            break;
        case ControlKind::Button:
            html << "<button id=\"" << entry.name << "\" class=\"control\" type=\"" << web.type << "\">" << caption
                 << "</button>\n";
            break;
        }
    }
    html << "</div>\n";
    return html.str();
}

std::string MessageMarkup()
{
    std::ostringstream html;
    html << "<dialog id=\"" << kMessage << "\" aria-labelledby=\"" << kMessageTitle << "\" aria-describedby=\""
         << kMessageText << "\">\n"
         << "<h2 id=\"" << kMessageTitle << "\"></h2>\n"
         << "<span id=\"" << kMessageIcon << "\" role=\"img\"></span>\n"
         << "<p id=\"" << kMessageText << "\"></p>\n"
         << "<button id=\"" << kMessageOk << "\" type=\"button\" autofocus>" << Escaped(kMessageButton) << "</button>\n"
         << "</dialog>\n";
    return html.str();
}

std::string FormStyle()
{
    std::ostringstream css;
    css << "/* Made from the window's layout tables: where each control stands, its font. */\n";
    css << "#" << kForm << " { width: " << Px(kFormClientWidth) << "; height: " << Px(kFormClientHeight) << "; "
        << Font(kFonts[static_cast<std::size_t>(FontRole::Window)]) << " }\n";
    css << "#" << kMessage << " { " << Font(kFonts[static_cast<std::size_t>(FontRole::Window)]) << " }\n";
    for (const ControlEntry& entry : kFormControls) {
        const TwipRect& r = entry.rect;
        css << "#" << PlacedId(entry) << " { left: " << Px(r.left) << "; top: " << Px(r.top)
            << "; width: " << Px(r.width) << "; height: " << Px(r.height) << "; "
            << Font(kFonts[static_cast<std::size_t>(entry.font)]);
        if (entry.kind == ControlKind::Label)
            css << " text-align: " << (entry.align == Align::Center ? "center" : "left") << ";";
        if (entry.textColor)
            css << " color: rgb(" << int(entry.textColor->red) << ", " << int(entry.textColor->green) << ", "
                << int(entry.textColor->blue) << ");";
        css << " }\n";
    }
    return css.str();
}

} // namespace wycenix::ui::web
