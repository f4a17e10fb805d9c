// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/settotals.h"

namespace wycenix {

SetTotalsResult ComputeSetTotals(const SetPriceInput& input, std::string_view decimalSeparator)
{
    // Left to right, one rounding per addition: the order is part of the result.
    double sum = ParseLeadingNumber(input.prices.front());
    for (std::size_t row = 1; row < PriceFieldCount; ++row)
        sum += ParseLeadingNumber(input.prices[row]);

    double net = 0.0;
    Integer16Result gross;
    if (input.netPrices) {
        net = sum;
        // net + 22 % of net, not net * 1.22: the two differ in the last bit.
        gross = RoundToInteger16(net + VatRate * net);
    } else {
        gross = RoundToInteger16(sum);
        if (const auto* whole = std::get_if<std::int16_t>(&gross)) {
            const double g = *whole;
            net = g - VatRate * g;
        }
    }

    if (const auto* error = std::get_if<Integer16RangeError>(&gross))
        return *error;
    return SetTotals{FormatDoubleText(net, decimalSeparator), FormatIntegerText(std::get<std::int16_t>(gross))};
}

} // namespace wycenix
