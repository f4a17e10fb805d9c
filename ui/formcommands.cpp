// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/formcommands.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <variant>

namespace wycenix::ui {
namespace {

// Both totals or neither: a new net total beside the gross one of an earlier
// calculation would pass for a pair. The totals are read only to be put
// back; the calculation never sees them.
void WriteTotals(CommandView& form, const SetTotals& totals)
{
    const std::string net = form.boxText(kNetTotalBox);
    const std::string gross = form.boxText(kGrossTotalBox);
    try {
        form.setBoxText(kNetTotalBox, totals.netText);
        form.setBoxText(kGrossTotalBox, totals.grossText);
    } catch (...) {
        form.setBoxText(kNetTotalBox, net);
        form.setBoxText(kGrossTotalBox, gross);
        throw;
    }
}

void ComputeTotals(CommandView& form)
{
    SetPriceInput input;
    for (std::size_t row = 0; row < PriceFieldCount; ++row)
        input.prices[row] = form.boxText(kPriceBoxes[row]);
    input.netPrices = form.checked(kNetPricesSwitch);

    const SetTotalsResult result = ComputeSetTotals(input, form.decimalSeparator());
    if (const auto* totals = std::get_if<SetTotals>(&result)) {
        WriteTotals(form, *totals);
        return;
    }
    form.showMessage(kOverflowMessage);
}

void ClearTextBoxes(CommandView& form)
{
    for (std::size_t box : kTextBoxes)
        form.setBoxText(box, {});
}

} // namespace

void RunCommand(Command command, CommandView& form) noexcept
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
    } catch (const std::length_error&) {
        // A text too long to hold or to hand to the system: a failure of
        // size, like running out of memory (below), not a fault.
    } catch (const std::logic_error& fault) {
        // A control looked up past its table, a bad argument: a fault of this
        // program, not of what the user typed. Swallowed, the button would
        // just do nothing and no test would see it; the program ends here,
        // saying why.
        std::fprintf(stderr, "wycenix: a fault in the program: %s\n", fault.what());
        std::abort();
    } catch (...) {
        // Running out of memory, or a front end's window failing to take a
        // text. The window outlives it; the totals then keep their texts, as
        // after any failed calculation.
    }
}

} // namespace wycenix::ui
