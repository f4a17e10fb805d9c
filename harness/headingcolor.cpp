// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// headingcolor WINDOW exact|legible
// Reads the heading's pixels off the screen of a shown window (an X window
// id, its client area) and prints the background, the heading's ink and
// their contrast. "exact": the ink must be the dark green as drawn; "legible":
// it must reach the contrast its large bold text needs. The exit status says
// whether it does (1), or that the window could not be read (2).
#include "ui/formindexes.h"
#include "ui/legiblecolor.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

namespace {

using wycenix::ui::Rgb;

const wycenix::ui::ControlEntry& Heading() { return wycenix::ui::kControls[wycenix::ui::kHeading]; }

// The two commonest colours of the box: most of it is background, and the
// commonest of the rest is the ink (text edges are blended, strokes are not).
std::pair<Rgb, Rgb> BackgroundAndInk(const std::map<std::uint32_t, int>& counts)
{
    auto byCount = [](const auto& a, const auto& b) { return a.second < b.second; };
    const auto background = std::max_element(counts.begin(), counts.end(), byCount);
    std::map<std::uint32_t, int> rest = counts;
    rest.erase(background->first);
    const auto ink = rest.empty() ? background : std::max_element(rest.begin(), rest.end(), byCount);
    auto rgb = [](std::uint32_t pixel) {
        return Rgb{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                   static_cast<std::uint8_t>(pixel)};
    };
    return {rgb(background->first), rgb(ink->first)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string_view(argv[2]) != "exact" && std::string_view(argv[2]) != "legible")) {
        std::fprintf(stderr, "usage: headingcolor WINDOW exact|legible\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "headingcolor: cannot open the display\n");
        return 2;
    }
    const auto& rect = Heading().rect;
    const int left = wycenix::ui::TwipsToPixels(rect.left), top = wycenix::ui::TwipsToPixels(rect.top);
    const int width = wycenix::ui::TwipsToPixels(rect.width), height = wycenix::ui::TwipsToPixels(rect.height);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(left),
                                          static_cast<int16_t>(top), static_cast<uint16_t>(width),
                                          static_cast<uint16_t>(height), ~0U),
                            nullptr),
        &std::free);
    const int length = image ? xcb_get_image_data_length(image.get()) : 0;
    if (!image || image->depth != 24 || length < width * height * 4) {
        std::fprintf(stderr, "headingcolor: window %s cannot be read as 24-bit pixels\n", argv[1]);
        xcb_disconnect(connection);
        return 2;
    }
    std::map<std::uint32_t, int> counts;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    for (int i = 0; i < width * height; ++i)
        ++counts[pixels[i] & 0xFFFFFF];
    xcb_disconnect(connection);

    const auto [background, ink] = BackgroundAndInk(counts);
    const double contrast = wycenix::ui::ContrastRatio(background, ink);
    const double needed = wycenix::ui::MinimumContrast(wycenix::ui::FontOf(Heading().font));
    std::printf("background #%02X%02X%02X heading #%02X%02X%02X contrast %.2f : 1\n", background.red, background.green,
                background.blue, ink.red, ink.green, ink.blue, contrast);
    const bool ok = std::string_view(argv[2]) == "exact" ? ink == *Heading().textColor : contrast >= needed;
    return ok ? 0 : 1;
}
