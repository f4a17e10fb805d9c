// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// A text colour the window fixes (the heading's dark green) is drawn on a
// background the user's theme chooses. This keeps such a colour legible
// against whatever is really behind it, by the WCAG 2 contrast formula.
#pragma once

#include "ui/formlayout.h"

#include <optional>

namespace wycenix::ui {

// WCAG 2 relative luminance, 0 for black to 1 for white.
[[nodiscard]] double RelativeLuminance(Rgb color);

// WCAG 2 contrast ratio, from 1 (the same) to 21 (black on white).
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b);

// WCAG 2 AA: large text (18 pt, or 14 pt bold) needs 3 : 1, other text 4.5 : 1.
[[nodiscard]] double MinimumContrast(const FontStyle& font);

// `designed` itself wherever it reaches `minimum` against `background`;
// otherwise the same hue and saturation, lighter or darker, just far enough
// to reach it. It moves away from the background: darker on a background
// lighter than itself, lighter on a darker one. That way it never passes
// through the background's own brightness, so it changes least and keeps the
// side it was designed on (a dark green on a light grey stays darker than its
// background). If that side cannot reach `minimum`, the other side is tried;
// if neither can, black or white, whichever contrasts more.
[[nodiscard]] Rgb LegibleTextColor(Rgb designed, Rgb background, double minimum);

// The colour a control's text takes on `background`: none for a control that
// follows the theme, otherwise its own colour kept legible for its font.
[[nodiscard]] std::optional<Rgb> ControlTextColor(const ControlEntry& control, Rgb background);

} // namespace wycenix::ui
