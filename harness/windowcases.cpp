// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Build tool: writes the window cases every front end is held to
// (harness/formcases.h) as JSON, for the browser tests and the desktop
// sessions to read. windowcases FILE
#include "harness/formcases.h"
#include "hosttools/jsonstring.h"
#include "ui/formdescription.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace wycenix::testing;
using wycenix::ui::TwipsToPixels;

// Strings are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict)
// on a literal added to a temporary string.
std::string Json(std::string_view text) { return wycenix::JsonString(text); }
std::string Json(bool value) { return value ? "true" : "false"; }
std::string Json(int value) { return std::to_string(value); }
// The shortest text that reads back as the same double, with a point in any
// locale.
std::string Json(double value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}
std::string Json(Color c)
{
    std::string out = "[";
    out.append(Json(c.red)).append(",").append(Json(c.green)).append(",").append(Json(c.blue)).append("]");
    return out;
}
std::string Json(const ControlCase& c);
std::string Json(const AccessibleNameCase& c);
std::string Json(const KeyCase& c);
std::string Json(const ComputeCase& c);
std::string Json(const OverflowCase& c);
std::string Json(const MessageCase& c);
std::string Json(const HeadingColorCase& c);
std::string Json(const NotRunningCase& c);

template <typename T, std::size_t N>
std::string Json(const std::array<T, N>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i)
        out.append(i ? "," : "").append(Json(items[i]));
    out += ']';
    return out;
}

// Each case as an object, its fields named as in formcases.h.
struct Object {
    std::string text = "{";
    template <typename T>
    Object& operator()(std::string_view name, const T& value)
    {
        text.append(text.size() > 1 ? "," : "").append(Json(name)).append(":").append(Json(value));
        return *this;
    }
    std::string end()
    {
        text += '}';
        return text;
    }
};

// Each value's name as the browser tests read it. A switch without a default
// names them all: a value added to an enum without its name here is a
// warning, and so a stopped build.
std::string_view Name(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return "Label";
    case Kind::TextBox:
        return "TextBox";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::Frame:
        return "Frame";
    case Kind::Button:
        return "Button";
    }
    return {};
}
std::string_view Name(HAlign align)
{
    switch (align) {
    case HAlign::Left:
        return "Left";
    case HAlign::Center:
        return "Center";
    case HAlign::None:
        return "None";
    }
    return {};
}
std::string_view Name(Key key)
{
    switch (key) {
    case Key::Enter:
        return "Enter";
    case Key::KeypadEnter:
        return "KeypadEnter";
    case Key::Escape:
        return "Escape";
    }
    return {};
}
std::string_view Name(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return "Information";
    case Icon::Warning:
        return "Warning";
    }
    return {};
}

std::string Json(const ControlCase& c)
{
    return Object()("name", c.name)("kind", Name(c.kind))("left", c.left)("top", c.top)("width", c.width)(
               "height", c.height)("caption", c.caption)("family", c.family)("pointSize", c.pointSize)("bold", c.bold)(
               "underline", c.underline)("align", Name(c.align))
        .end();
}
std::string Json(const AccessibleNameCase& c)
{
    return Object()("control", c.control)("name", c.name)("description", c.description).end();
}
std::string Json(const KeyCase& c) { return Object()("name", c.name)("focus", c.focus)("key", Name(c.key)).end(); }
std::string Json(const ComputeCase& c)
{
    return Object()("name", c.name)("prices", c.prices)("netPrices", c.netPrices)("net", c.net)("gross", c.gross).end();
}
std::string Json(const OverflowCase& c)
{
    return Object()("name", c.name)("prices", c.prices)("netPrices", c.netPrices).end();
}
std::string Json(const MessageCase& c)
{
    return Object()("name", c.name)("price", c.price)("button", c.button)("icon", Name(c.icon))("title",
                                                                                                c.title)("text", c.text)
        .end();
}
std::string Json(const NotRunningCase& c)
{
    return Object()("icon", Name(c.icon))("title", c.title)("text", c.text).end();
}
std::string Json(const HeadingColorCase& c)
{
    return Object()("name", c.name)("background", c.background)("heading", c.heading).end();
}

// What a desktop session needs of the window, a fact a line: where a person
// clicks each control at 96 dpi, "NAME X Y", the centre in pixels of the
// client area; the window, "window WIDTH HEIGHT TITLE", its client area in
// pixels; each message box, "box BUTTON PRICE TITLE", the button that opens
// it once PRICE ("-" for none) is typed into Text1.
std::string ClickPoints()
{
    std::string lines = "window ";
    lines.append(std::to_string(TwipsToPixels(kClientWidthTwips))).append(" ");
    lines.append(std::to_string(TwipsToPixels(kClientHeightTwips))).append(" ").append(kTitle).append("\n");
    for (const MessageCase& c : kMessageCases) {
        lines.append("box ").append(c.button).append(" ").append(c.price.empty() ? "-" : c.price).append(" ");
        lines.append(c.title).append("\n");
    }
    for (const ControlCase& c : kControlCases) {
        lines.append(c.name).append(" ").append(std::to_string(TwipsToPixels(2 * c.left + c.width) / 2));
        lines.append(" ").append(std::to_string(TwipsToPixels(2 * c.top + c.height) / 2)).append("\n");
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    const bool points = argc == 3 && std::string_view(argv[1]) == "--click-points";
    if (argc != 2 && !points) {
        std::fprintf(stderr, "usage: windowcases FILE | windowcases --click-points FILE\n");
        return 2;
    }
    std::ofstream out(argv[argc - 1], std::ios::binary);
    if (points) {
        out << ClickPoints();
        return out ? 0 : 1;
    }
    const std::string json =
        Object()("title", kTitle)("twipsPerPixel", wycenix::ui::kTwipsPerPixel)("clientWidthTwips", kClientWidthTwips)(
            "clientHeightTwips", kClientHeightTwips)("controls", kControlCases)("tabOrder", kTabOrder)(
            "accessibleNames", kAccessibleNameCases)("formDescription", kFormDescription)(
            "announcementOf100", kAnnouncementOf100)("keys", kKeyCases)("compute", kComputeCases)(
            "overflow", kOverflowCases)("overflowText", kOverflowText)("messages", kMessageCases)(
            "headingColors", kHeadingColorCases)("darkGreen", kDarkGreen)("notRunning", kNotRunning)
            .end();
    out << json << '\n';
    return out ? 0 : 1;
}
