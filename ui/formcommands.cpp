// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/formcommands.h"

#include "ui/accessibility.h"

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
void WriteTotals(CommandView& view, const SetTotals& totals)
{
    const std::string net = view.boxText(kNetTotalBox);
    const std::string gross = view.boxText(kGrossTotalBox);
    try {
        view.setBoxText(kNetTotalBox, totals.netText);
        view.setBoxText(kGrossTotalBox, totals.grossText);
    } catch (...) {
        view.setBoxText(kNetTotalBox, net);
        view.setBoxText(kGrossTotalBox, gross);
        throw;
    }
}

void ComputeTotals(CommandView& view)
{
    SetPriceInput input;
    for (std::size_t row = 0; row < PriceFieldCount; ++row)
        input.prices[row] = view.boxText(kPriceBoxes[row]);
    input.netPrices = view.checked(kNetPricesSwitch);

    const SetTotalsResult result = ComputeSetTotals(input, view.decimalSeparator());
    if (const auto* totals = std::get_if<SetTotals>(&result)) {
        WriteTotals(view, *totals);
        // The focus stays on the button, away from the totals it wrote.
        view.announce(TotalsAnnouncement(totals->netText, totals->grossText));
        return;
    }
    view.showMessage(kOverflowMessage);
}

void ClearTextBoxes(CommandView& view)
{
    for (std::size_t box : kTextBoxes)
        view.setBoxText(box, {});
}

} // namespace

void RunCommand(Command command, CommandView& view) noexcept
{
    try {
        switch (command) {
        case Command::Compute:
            ComputeTotals(view);
            break;
        case Command::Clear:
            ClearTextBoxes(view);
            break;
        case Command::ShowAuthor:
            view.showMessage(kAuthorMessage);
            break;
        case Command::ShowProgram:
            view.showMessage(kProgramMessage);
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
