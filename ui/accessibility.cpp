// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

namespace wycenix::ui {

std::string AccessibleDescription(std::size_t control)
{
    // at() throws std::out_of_range for a bad index, before the unchecked kControls[control] below
    // is reached.
    const std::string_view name = kAccessibleNames.at(control);
    if (name.empty() || kControls[control].kind == ControlKind::Label)
        return {};
    std::size_t place = 0;
    std::size_t alike = 0;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        // A captioning label carries its box's name, so counting labels too would turn "2 z 3"
        // into a count out of 6.
        if (kAccessibleNames[i] != name || kControls[i].kind == ControlKind::Label)
            continue;
        ++alike;
        if (i == control)
            place = alike;
    }
    if (alike < 2)
        return {};
    return std::to_string(place) + " z " + std::to_string(alike);
}

std::string TotalsAnnouncement(std::string_view netText, std::string_view grossText)
{
    std::string said;
    // Names come from the table that names the boxes, so both are spoken alike, already without
    // the caption's colon.
    said.append(kAccessibleNames[kNetTotalBox]).append(" ").append(netText).append(". ");
    said.append(kAccessibleNames[kGrossTotalBox]).append(" ").append(grossText).append(".");
    return said;
}

} // namespace wycenix::ui
