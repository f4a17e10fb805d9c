// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/markup.h"

#include "ui/accessibility.h"
#include "ui/formcommands.h"
#include "ui/frontendrows.h"
#include "ui/legiblecolor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <vector>

namespace wycenix::ui::web {
namespace {

// A control's element, and whatever holds its caption.
struct WebControl {
    ControlKind key;
    std::string_view tag;
    std::string_view type;       // its type attribute, which tells one <input> from another
    std::string_view attributes; // besides its id, class and type
    bool empty = false;          // a void element: its caption, if any, goes outside it
    std::string_view legend;     // an element of its own inside that holds the caption
};
// A label that names a box is a <label> for it. A check box stands inside a
// <label> with its caption, which takes the control's rectangle. A text box
// asks phones for the text keyboard: a decimal pad would offer ',' as the
// decimal mark, and a comma ends a price.
constexpr auto kWebControls = std::to_array<WebControl>({
    {ControlKind::Label, "div", {}, {}, false, {}},
    {ControlKind::TextBox, "input", "text", R"(inputmode="text" autocomplete="off" spellcheck="false")", true, {}},
    {ControlKind::CheckBox, "input", "checkbox", {}, true, {}},
    {ControlKind::Frame, "fieldset", {}, {}, false, "legend"},
    {ControlKind::Button, "button", "button", {}, false, {}},
});

// Each control's element and where a text that captions no box goes on a
// narrow screen, looked up as the tool is built: a kind or a role that the
// tables lack does not build.
constexpr auto kWebOf = RowForEachControl<kWebControls>();

consteval std::array<int, kControlCount> NarrowOrders()
{
    std::array<int, kControlCount> orders{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlEntry& entry = kControls[i];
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

// Always with a point: the page writer runs in the builder's locale, where
// printf would write "8,25pt", which no browser reads.
std::string Points(double points)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), points);
    return std::string(text.data(), written.ptr).append("pt");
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

// A caption that says more than its box's name (its " :").
bool SaysMore(std::size_t label)
{
    return kBuddies[label] && kAccessibleNames[label].size() < kControls[label].caption.size();
}

// The label of a box whose caption says more, if it has one.
std::optional<std::size_t> LongerCaptionOf(std::size_t box)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kBuddies[i] == box && SaysMore(i))
            return i;
    }
    return std::nullopt;
}

std::string Element(std::size_t index)
{
    const ControlEntry& entry = kControls[index];
    const WebControl& web = kWebOf[index];
    const bool names = !entry.buddy.empty();
    const bool wrapped = web.empty && !entry.caption.empty();
    const std::string_view tag = names ? kCaptionTag : web.tag;
    std::ostringstream html;
    if (wrapped) {
        html << "<label id=\"" << PlacedId(entry) << "\" class=\"" << kControlClass << ' ' << kCheckClass << "\">";
    }
    html << '<' << tag << " id=\"" << entry.name << '"';
    if (!wrapped)
        html << " class=\"" << kControlClass << '"';
    if (names)
        html << " for=\"" << entry.buddy << '"';
    if (!web.type.empty())
        html << " type=\"" << web.type << '"';
    if (!web.attributes.empty())
        html << ' ' << web.attributes;
    // The first price box has the focus as soon as the page is shown, from
    // the page alone: the module comes later, and a box the user has chosen
    // meanwhile keeps the focus.
    if (index == kPriceBoxes.front())
        html << " autofocus";
    // The " :" after a box's caption is for the eye; a screen reader hears
    // only the name (ui/accessibility.h). Hidden from it inside the <label>,
    // the " :" still enters the name that WebKit gives the box: the box is
    // named by the part that is its name.
    if (const auto label = LongerCaptionOf(index))
        html << " aria-labelledby=\"" << kControls[*label].name << kNameSuffix << '"';
    const std::string description = AccessibleDescription(index);
    if (!description.empty())
        html << " aria-describedby=\"" << entry.name << kDescriptionSuffix << '"';
    html << '>';
    std::string caption = Escaped(entry.caption);
    if (SaysMore(index)) {
        const std::string_view said = kAccessibleNames[index];
        caption = Joined({"<span id=\"", entry.name, kNameSuffix, "\">", Escaped(said),
                          "</span><span aria-hidden=\"true\">", Escaped(entry.caption.substr(said.size())), "</span>"});
    }
    if (web.empty)
        html << caption << (wrapped ? "</label>" : "");
    else if (!web.legend.empty())
        html << '<' << web.legend << '>' << caption << "</" << web.legend << "></" << tag << '>';
    else
        html << caption << "</" << tag << '>';
    // Read with the control, never shown.
    if (!description.empty())
        html << "<span id=\"" << entry.name << kDescriptionSuffix << "\" hidden>" << Escaped(description) << "</span>";
    html << '\n';
    return html.str();
}

// A control kind's element as a selector: its tag, with its type where it
// has one (one <input> is a text box, another a check box).
std::string KindSelector(const WebControl& web)
{
    return web.type.empty() ? std::string(web.tag) : Joined({web.tag, "[type=\"", web.type, "\"]"});
}

// What a fixed sheet calls by a name of its own ($NAME), and the selector of
// the tables that takes its place.
struct SheetName {
    std::string_view name;
    std::string selector;
};
const std::vector<SheetName>& SheetNames()
{
    static const std::vector<SheetName> names = {
        {"form", Joined({"#", kForm})},
        {"message", Joined({"#", kMessage})},
        {"control", Joined({".", kControlClass})},
        {"check", Joined({".", kCheckClass})},
        {"icon", Joined({".", kIconClass})},
        {"text", KindSelector(RowFor(kWebControls, ControlKind::Label))}, // a text that names no box
        {"caption", std::string(kCaptionTag)},                            // one that names its box
        {"textbox", KindSelector(RowFor(kWebControls, ControlKind::TextBox))},
        {"checkbox", KindSelector(RowFor(kWebControls, ControlKind::CheckBox))},
        {"frame", KindSelector(RowFor(kWebControls, ControlKind::Frame))},
        {"legend", std::string(RowFor(kWebControls, ControlKind::Frame).legend)},
        {"button", KindSelector(RowFor(kWebControls, ControlKind::Button))},
        {"message-title", std::string(kMessageTitleTag)},
        {"message-text", std::string(kMessageTextTag)},
        {"message-ok", std::string(kMessageOkTag)},
        {"noscript", std::string(kNoScriptTag)},
        {"announcement", Joined({"#", kAnnouncement})},
    };
    return names;
}

const SheetName* FindSheetName(std::string_view name)
{
    const auto& names = SheetNames();
    const auto found = std::ranges::find(names, name, &SheetName::name);
    return found == names.end() ? nullptr : &*found;
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The names of a sheet in turn, outside its comments: where each "$" stands,
// and the name after it.
template <typename Visit>
void ForEachSheetName(std::string_view sheet, Visit visit)
{
    for (std::size_t at = 0; at < sheet.size(); ++at) {
        if (sheet.substr(at, 2) == "/*") {
            const std::size_t end = sheet.find("*/", at + 2);
            at = end == std::string_view::npos ? sheet.size() : end + 1;
        } else if (sheet[at] == '$') {
            std::size_t end = at + 1;
            while (end < sheet.size() && IsNameChar(sheet[end]))
                ++end;
            visit(at, sheet.substr(at + 1, end - at - 1));
        }
    }
}

// SHEET with each $NAME replaced by its selector.
std::string FilledSheet(std::string_view sheet)
{
    std::string filled;
    std::size_t copied = 0;
    ForEachSheetName(sheet, [&](std::size_t at, std::string_view name) {
        filled.append(sheet.substr(copied, at - copied)).append(FindSheetName(name)->selector);
        copied = at + 1 + name.size();
    });
    return filled.append(sheet.substr(copied));
}

// The selectors of a sheet without its comments, its declarations and its
// at-rules' preludes: where an element, an id or a class can be named.
std::string Selectors(std::string_view sheet)
{
    std::string selectors;
    std::string prelude;
    int declarations = 0;     // the depth of the declaration blocks we are in
    std::vector<bool> blocks; // for each open block: does it hold declarations?
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        if (sheet.substr(i, 2) == "/*") {
            const std::size_t end = sheet.find("*/", i + 2);
            i = end == std::string_view::npos ? sheet.size() : end + 1;
            continue;
        }
        const char c = sheet[i];
        if (c == '{') {
            const std::size_t first = prelude.find_first_not_of(" \t\n");
            const bool atRule = first != std::string::npos && prelude[first] == '@';
            const bool holdsDeclarations = declarations > 0 || !atRule;
            if (holdsDeclarations && declarations == 0)
                selectors.append(prelude).append("\n");
            blocks.push_back(holdsDeclarations);
            declarations += holdsDeclarations ? 1 : 0;
            prelude.clear();
        } else if (c == '}') {
            if (!blocks.empty()) {
                declarations -= blocks.back() ? 1 : 0;
                blocks.pop_back();
            }
            prelude.clear();
        } else if (declarations == 0) {
            prelude += c;
        }
    }
    return selectors;
}

} // namespace

std::string SheetProblem(std::string_view sheet)
{
    std::string problem;
    ForEachSheetName(sheet, [&](std::size_t, std::string_view name) {
        if (problem.empty() && FindSheetName(name) == nullptr)
            problem = Joined({"$", name, " names nothing of the tables"});
    });
    if (!problem.empty())
        return problem;
    // What the tables decide, written out, would not follow them.
    const std::string selectors = Selectors(sheet);
    const auto standsAlone = [&](std::size_t at, std::size_t length, bool element) {
        const std::size_t end = at + length;
        if (end < selectors.size() && IsNameChar(selectors[end]))
            return false; // the start of a longer name
        // An element's name begins a compound selector; elsewhere it is part
        // of another name, an id, a class, a pseudo-class or an attribute.
        return !element || at == 0 || std::string_view(" \n\t,>+~(").find(selectors[at - 1]) != std::string_view::npos;
    };
    for (const SheetName& name : SheetNames()) {
        const bool element = name.selector.front() != '#' && name.selector.front() != '.';
        const std::string written = element ? name.selector.substr(0, name.selector.find('[')) : name.selector;
        for (std::size_t at = selectors.find(written); at != std::string::npos; at = selectors.find(written, at + 1)) {
            if (standsAlone(at, written.size(), element))
                return Joined({"\"", written, "\" is the tables' to name: write $", name.name});
        }
    }
    return {};
}

std::string Escaped(std::string_view text)
{
    // The four that HTML reads as markup in text and in a quoted attribute;
    // every other byte, UTF-8 included, stands as it is.
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string FormMarkup()
{
    std::ostringstream html;
    // The window as one group named by its title, and described by its
    // instructions, which a screen reader reads as the focus comes in.
    html << "<div id=\"" << kForm << "\" role=\"group\" aria-label=\"" << Escaped(kFormTitle)
         << "\" aria-describedby=\"" << kControls[OnlyControlWith<Role::Instructions>()].name << "\">\n";
    for (std::size_t i = 0; i < kControlCount; ++i)
        html << Element(i);
    html << "<div id=\"" << kAnnouncement << "\" role=\"status\"></div>\n";
    // One line: its line feed a blank.
    std::string line(kNotRunningMessage.text);
    std::ranges::replace(line, '\n', ' ');
    html << '<' << kNoScriptTag << '>' << Escaped(line) << "</" << kNoScriptTag << ">\n";
    html << "</div>\n";
    return html.str();
}

// A dialog whose form closes it: OK and Escape close it, and the browser
// gives the focus back to where it was. What it says is heard as it opens,
// read from the button that takes the focus: a screen reader is given only
// the focused button. (As an alert dialog, Orca 48 would read it whole in
// Chromium, then take the focus off OK to the box's heading, where the
// user's first key is lost.)
std::string MessageMarkup()
{
    std::ostringstream html;
    html << "<dialog id=\"" << kMessage << "\" aria-labelledby=\"" << kMessageTitle << "\">\n"
         << "<form method=\"dialog\">\n"
         << '<' << kMessageTitleTag << " id=\"" << kMessageTitle << "\"></" << kMessageTitleTag << ">\n"
         << "<span id=\"" << kMessageIcon << "\" role=\"img\"></span>\n"
         << '<' << kMessageTextTag << " id=\"" << kMessageText << "\"></" << kMessageTextTag << ">\n"
         << '<' << kMessageOkTag << " id=\"" << kMessageOk << "\" aria-describedby=\"" << MessageOkDescribedBy()
         << "\" autofocus>" << Escaped(kMessageButton) << "</" << kMessageOkTag << ">\n"
         << "</form>\n</dialog>\n";
    return html.str();
}

std::string FormStyle(std::string_view fixedSheet, std::string_view fixedNarrow)
{
    const std::string sheet = FilledSheet(fixedSheet), narrow = FilledSheet(fixedNarrow);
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
        for (const ControlEntry& entry : kControls) {
            if (const auto color = ControlTextColor(entry, scheme.face))
                css << "#" << entry.name << " { color: " << Hex(*color) << "; }\n";
        }
        if (media)
            css << "}\n";
    }

    css << form << " { width: " << Px(kFormClientWidth) << "; height: " << Px(kFormClientHeight) << "; "
        << Font(FontOf(FontRole::Window)) << " }\n";
    for (const ControlEntry& entry : kControls) {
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
            css << "#" << kControls[i].name << " { order: " << kNarrowOrders[i] << "; }\n";
    }
    css << "}\n";
    return css.str();
}

} // namespace wycenix::ui::web
