// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/markup.h"

#include "ui/formcommands.h"
#include "ui/legiblecolor.h"

#include <QString>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <sstream>

namespace wycenix::ui::web {
namespace {

// A control's element, and whatever holds its caption.
struct WebControl {
    ControlKind key;
    std::string_view tag;
    std::string_view attributes; // besides its id and class
    bool empty = false;          // a void element: its caption, if any, goes outside it
    std::string_view legend;     // an element of its own inside that holds the caption
};
// A label that names a box is a <label> for it. A check box stands inside a
// <label> with its caption, which takes the control's rectangle. A text box
// asks phones for the text keyboard: a decimal pad would offer ',' as the
// decimal mark, and a comma ends a price.
constexpr auto kWebControls = std::to_array<WebControl>({
    {ControlKind::Label, "div", {}, false, {}},
    {ControlKind::TextBox, "input", R"(type="text" inputmode="text" autocomplete="off" spellcheck="false")", true, {}},
    {ControlKind::CheckBox, "input", R"(type="checkbox")", true, {}},
    {ControlKind::Frame, "fieldset", {}, false, "legend"},
    {ControlKind::Button, "button", R"(type="button")", false, {}},
});

// Each control's element and where a text that captions no box goes on a
// narrow screen, looked up as the tool is built: a kind or a role that the
// tables lack does not build.
constexpr auto kWebOf = RowForEachControl<kWebControls>();

consteval std::array<int, kControlCount> NarrowOrders()
{
    std::array<int, kControlCount> orders{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlEntry& entry = kFormControls[i];
        if (entry.kind == ControlKind::Label && entry.buddy.empty())
            orders[i] = RowFor(kNarrowPlaces, entry.role).order;
    }
    return orders;
}
constexpr auto kNarrowOrders = NarrowOrders();

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
// added to a temporary string.
std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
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
    const FontChoice choice = FamiliesFor(family);
    std::string families;
    for (std::string_view name : choice.InOrder())
        families += (families.empty() ? "" : ", ") + Quoted(name);
    if (!choice.generic.empty())
        families += Joined({", ", choice.generic});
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

std::string Element(std::size_t index)
{
    const ControlEntry& entry = kFormControls[index];
    const WebControl& web = kWebOf[index];
    const bool names = !entry.buddy.empty();
    const bool wrapped = web.empty && !entry.caption.empty();
    const std::string_view tag = names ? "label" : web.tag;
    std::ostringstream html;
    if (wrapped) {
        html << "<label id=\"" << PlacedId(entry) << "\" class=\"" << kControlClass << ' ' << kCheckClass << "\">";
    }
    html << '<' << tag << " id=\"" << entry.name << '"';
    if (!wrapped)
        html << " class=\"" << kControlClass << '"';
    if (names)
        html << " for=\"" << entry.buddy << '"';
    if (!web.attributes.empty())
        html << ' ' << web.attributes;
    // The first price box has the focus as soon as the page is shown, from
    // the page alone: the module comes later, and a box the user has chosen
    // meanwhile keeps the focus.
    if (index == kPriceBoxes.front())
        html << " autofocus";
    html << '>';
    const std::string caption = Escaped(entry.caption);
    if (web.empty)
        html << caption << (wrapped ? "</label>" : "");
    else if (!web.legend.empty())
        html << '<' << web.legend << '>' << caption << "</" << web.legend << "></" << tag << '>';
    else
        html << caption << "</" << tag << '>';
    html << '\n';
    return html.str();
}

} // namespace

std::string Escaped(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped().toStdString();
}

std::string FormMarkup()
{
    std::ostringstream html;
    // Busy until the module has wired the buttons (see Form1).
    html << "<div id=\"" << kForm << "\" aria-busy=\"true\">\n";
    for (std::size_t i = 0; i < kControlCount; ++i)
        html << Element(i);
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

std::string FormStyle(std::string_view sheet, std::string_view narrow)
{
    const std::string form = Joined({"#", kForm});
    const std::string message = Joined({"#", kMessage});
    std::ostringstream css;
    css << sheet << "\n/* From the window's tables: the faces, where each control stands, its font, its colour. */\n";

    // The faces, and the colours the tables fix, kept legible on each.
    for (const Scheme& scheme : kSchemes) {
        const bool media = !scheme.media.empty();
        if (media)
            css << "@media " << scheme.media << " {\n";
        css << ":root { --face: " << Hex(scheme.face) << "; --text: " << Hex(scheme.text) << "; }\n";
        for (const ControlEntry& entry : kFormControls) {
            if (const auto color = ControlTextColor(entry, scheme.face))
                css << "#" << entry.name << " { color: " << Hex(*color) << "; }\n";
        }
        if (media)
            css << "}\n";
    }

    css << form << " { width: " << Px(kFormClientWidth) << "; height: " << Px(kFormClientHeight) << "; "
        << Font(FontOf(FontRole::Window)) << " }\n";
    for (const ControlEntry& entry : kFormControls) {
        const TwipRect& r = entry.rect;
        css << "#" << PlacedId(entry) << " { left: " << Px(r.left) << "; top: " << Px(r.top)
            << "; width: " << Px(r.width) << "; height: " << Px(r.height) << "; " << Font(FontOf(entry.font));
        if (entry.kind == ControlKind::Label)
            css << " text-align: " << (entry.align == Align::Center ? "center" : "left") << ";";
        css << " }\n";
    }

    css << message << " { " << Font(FontOf(FontRole::Window)) << " }\n";
    for (const IconLook& icon : kMessageIcons) {
        css << message << " ." << kIconClass << "." << icon.className << "::before { border-radius: " << icon.corners
            << "; background: " << Hex(icon.back) << "; color: " << Hex(icon.ink) << "; content: \"" << icon.mark
            << "\"; }\n";
    }

    css << "@media (max-width: " << kNarrowBelowPx - 1 << ".98px) {\n" << narrow;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kNarrowOrders[i] != 0)
            css << "#" << kFormControls[i].name << " { order: " << kNarrowOrders[i] << "; }\n";
    }
    css << "}\n";
    return css.str();
}

} // namespace wycenix::ui::web
