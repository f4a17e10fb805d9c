// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes to the calculation as fifteen price texts. Beyond what
// the sanitizers catch, it checks what must hold for every input.
#include "calc/settotals.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    }
    return kept;
}

void CheckParse(std::string_view text)
{
    const double value = wycenix::ParseLeadingNumber(text);
    Require(!std::isnan(value), "parsing yields NaN");
    const double compact = wycenix::ParseLeadingNumber(WithoutBlanks(text));
    Require(std::memcmp(&value, &compact, sizeof value) == 0, "blanks change the value");
}

void CheckTotals(const wycenix::SetPriceInput& input)
{
    const auto comma = wycenix::ComputeSetTotals(input, ",");
    const auto point = wycenix::ComputeSetTotals(input, ".");
    Require(comma.index() == point.index(), "separator changes success");
    const auto* totals = std::get_if<wycenix::SetTotals>(&comma);
    if (totals == nullptr)
        return;
    Require(std::get<wycenix::SetTotals>(point).grossText == totals->grossText, "separator changes gross");
    int gross = 0;
    const std::string& g = totals->grossText;
    const auto [end, ec] = std::from_chars(g.data(), g.data() + g.size(), gross);
    Require(ec == std::errc{} && end == g.data() + g.size(), "gross text is not a whole number");
    Require(gross >= -32768 && gross <= 32767, "gross outside 16 bits");
    Require(!totals->netText.empty() && totals->netText.find_first_of("ain") == std::string::npos,
            "net text is not a finite number");
}

} // namespace

// The first byte carries the net-prices flag; the rest is split into rows at
// the unit separator (0x1F), which no price needs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    wycenix::SetPriceInput input;
    input.netPrices = (data[0] & 1U) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t row = 0; row < wycenix::PriceFieldCount && !rest.empty(); ++row) {
        const std::size_t cut = rest.find('\x1f');
        input.prices[row] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    }
    for (const std::string& price : input.prices)
        CheckParse(price);
    CheckTotals(input);
    return 0;
}
