// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/formcommands.h"

#include "calc/settotals.h"

#include <variant>

namespace wycenix::ui {
namespace {

void ComputeTotals(FormView& form)
{
    SetPriceInput input;
    for (std::size_t row = 0; row < PriceFieldCount; ++row)
        input.prices[row] = form.boxText(row);
    input.netPrices = form.netPricesChecked();

    const SetTotalsResult result = ComputeSetTotals(input, form.decimalSeparator());
    if (const auto* totals = std::get_if<SetTotals>(&result)) {
        form.setBoxText(kNetTotalBox, totals->netText);
        form.setBoxText(kGrossTotalBox, totals->grossText);
        return;
    }
    form.showMessage(kOverflowMessage);
}

void ClearTextBoxes(FormView& form)
{
    for (std::size_t box = 0; box < kTextBoxCount; ++box)
        form.setBoxText(box, {});
}

} // namespace

void RunCommand(Command command, FormView& form) noexcept
{
    try {
        switch (command) {
        case Command::Compute:
            ComputeTotals(form);
            break;
        case Command::Clear:
            ClearTextBoxes(form);
            break;
        case Command::ShowAuthor:
            form.showMessage(kAuthorMessage);
            break;
        case Command::ShowProgram:
            form.showMessage(kProgramMessage);
            break;
        }
    } catch (...) {
        // Only running out of memory can throw here. The window outlives it;
        // the totals then keep their texts, as after any failed calculation.
    }
}

} // namespace wycenix::ui
