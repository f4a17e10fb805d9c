// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Everything about the look of the main window, as one table in creation
// order (kControls), built from the rows of ui/formdescription.h, and the
// checks that keep its rows consistent. The window is built by walking this
// table; nothing else repeats it. The controls the commands use are found in
// it by ui/formindexes.h; a front end's own rows by ui/frontendrows.h.
#pragma once

#include "ui/formdescription.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wycenix::ui {

inline constexpr std::size_t kControlCount = kPriceRows.size() * 2 + kOtherControls.size();

consteval std::array<ControlEntry, kControlCount> MakeFormControls()
{
    std::array<ControlEntry, kControlCount> controls{};
    std::size_t next = 0;
    int top = kPriceRowTop;
    for (const PriceRow& row : kPriceRows) {
        const TwipRect label = {row.labelLeft, top, kPriceLabelRect.width - row.labelLeft, kPriceLabelRect.height};
        controls[next++] = {.name = row.label,
                            .kind = ControlKind::Label,
                            .rect = label,
                            .caption = row.caption,
                            .align = row.align,
                            .buddy = row.box};
        const TwipRect box = {kPriceBoxRect.left, top, kPriceBoxRect.width, kPriceBoxRect.height};
        controls[next++] = {.name = row.box,
                            .kind = ControlKind::TextBox,
                            .rect = box,
                            .font = FontRole::PriceBox,
                            .role = Role::PriceBox};
        top += kPriceRowPitch;
    }
    for (const ControlEntry& control : kOtherControls)
        controls[next++] = control;
    return controls;
}

// Every control of the window, in creation order.
inline constexpr std::array<ControlEntry, kControlCount> kControls = MakeFormControls();

consteval bool FitsWholePixels(const TwipRect& r)
{
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 && r.width % kTwipsPerPixel == 0 &&
           r.height % kTwipsPerPixel == 0;
}

consteval bool AllFitWholePixels()
{
    for (const ControlEntry& control : kControls) {
        if (!FitsWholePixels(control.rect))
            return false;
    }
    return kFormClientWidth % kTwipsPerPixel == 0 && kFormClientHeight % kTwipsPerPixel == 0;
}
static_assert(AllFitWholePixels(), "a twip position that is no whole pixel would blur at 96 dpi");

// A text either captions a box or has a role of its own: a front end that
// lays the texts out anew (a page on a phone) places each by what it is.
consteval bool EveryTextHasARole()
{
    for (const ControlEntry& control : kControls) {
        const bool text = control.kind == ControlKind::Label;
        const bool ownRole =
            control.role == Role::Heading || control.role == Role::Instructions || control.role == Role::Footnote;
        if (text && control.buddy.empty() != ownRole)
            return false;
        if (!text && ownRole)
            return false;
    }
    return true;
}
static_assert(EveryTextHasARole(), "a label captions a box or is the heading, the instructions or the footnote");

// Qt and Win32 read '&' in a button's caption as an access key and underline
// the letter after it; no caption carries one.
consteval bool NoAccessKeys()
{
    for (const ControlEntry& control : kControls) {
        if (control.caption.find('&') != std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(NoAccessKeys(), "a caption with '&' would show an access key");

} // namespace wycenix::ui
