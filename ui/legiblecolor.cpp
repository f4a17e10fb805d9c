// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/legiblecolor.h"

#include <algorithm>
#include <cmath>

namespace wycenix::ui {
namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double hue = 0.0;        // 0..6, in sixths of the colour wheel
    double saturation = 0.0; // 0..1
    double lightness = 0.0;  // 0..1
};

Hsl ToHsl(Rgb color)
{
    const double r = color.red / 255.0, g = color.green / 255.0, b = color.blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2.0;
    const double chroma = high - low;
    if (chroma == 0.0)
        return hsl;
    hsl.saturation = chroma / (1.0 - std::abs(2.0 * hsl.lightness - 1.0));
    if (high == r)
        hsl.hue = std::fmod((g - b) / chroma + 6.0, 6.0);
    else if (high == g)
        hsl.hue = (b - r) / chroma + 2.0;
    else
        hsl.hue = (r - g) / chroma + 4.0;
    return hsl;
}

std::uint8_t Channel(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

Rgb FromHsl(const Hsl& hsl)
{
    const double chroma = (1.0 - std::abs(2.0 * hsl.lightness - 1.0)) * hsl.saturation;
    const double x = chroma * (1.0 - std::abs(std::fmod(hsl.hue, 2.0) - 1.0));
    const double m = hsl.lightness - chroma / 2.0;
    double r = 0.0, g = 0.0, b = 0.0;
    // clang-format off
    switch (static_cast<int>(hsl.hue) % 6) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
    }
    // clang-format on
    return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

// Finer than one step of an 8-bit channel over the whole lightness range, so
// the first step that is far enough is also the least.
constexpr int kLightnessSteps = 1024;

// The first colour from `designed` towards white (or black) that reaches
// `minimum`; none when even white (or black) does not. Contrast grows step by
// step once the colour has left the background's brightness behind.
std::optional<Rgb> FirstLegible(Rgb designed, Rgb background, double minimum, bool lighter)
{
    const Hsl from = ToHsl(designed);
    const double to = lighter ? 1.0 : 0.0;
    for (int step = 1; step <= kLightnessSteps; ++step) {
        Hsl hsl = from;
        hsl.lightness = from.lightness + (to - from.lightness) * step / kLightnessSteps;
        const Rgb candidate = FromHsl(hsl);
        if (ContrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

double RelativeLuminance(Rgb color)
{
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double MinimumContrast(const FontStyle& font)
{
    const bool large = font.pointSize >= 18.0 || (font.bold && font.pointSize >= 14.0);
    return large ? 3.0 : 4.5;
}

Rgb LegibleTextColor(Rgb designed, Rgb background, double minimum)
{
    if (ContrastRatio(designed, background) >= minimum)
        return designed;
    const bool lighter = RelativeLuminance(background) < RelativeLuminance(designed);
    if (const auto color = FirstLegible(designed, background, minimum, lighter))
        return *color;
    if (const auto color = FirstLegible(designed, background, minimum, !lighter))
        return *color;
    constexpr Rgb kBlack = {0, 0, 0}, kWhite = {255, 255, 255};
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

std::optional<Rgb> ControlTextColor(const ControlEntry& control, Rgb background)
{
    if (!control.textColor)
        return std::nullopt;
    return LegibleTextColor(*control.textColor, background, MinimumContrast(FontOf(control.font)));
}

} // namespace wycenix::ui
