// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "calc/settotals.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Longest text a price box accepts.
constexpr std::size_t kLongestText = 32767;

// Times one whole computation with every row filled; the argument picks gross prices (0) or net
// prices (1).
void BM_ComputeSetTotals_FifteenRows(benchmark::State& state)
{
    wycenix::SetPriceInput input;
    // Prices run from 100.99 to 618.99 and add up to 5399.85, so the gross total fits 16 bits in
    // both modes.
    for (std::size_t row = 0; row < wycenix::PriceFieldCount; ++row)
        input.prices[row] = std::to_string(100 + 37 * row) + ".99";
    input.netPrices = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(wycenix::ComputeSetTotals(input, ","));
}
BENCHMARK(BM_ComputeSetTotals_FifteenRows)->ArgName("net")->Arg(0)->Arg(1);

void BM_ParseLeadingNumber_Longest(benchmark::State& state, std::string text)
{
    // Repeats the last character up to the full length, so the seed's ending decides which loop
    // does the work: "&HF" becomes one long run of hexadecimal digits.
    text.resize(kLongestText, text.back());
    for (auto _ : state)
        benchmark::DoNotOptimize(wycenix::ParseLeadingNumber(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, digits, std::string("1"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, fraction_digits, std::string("0.1"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, blanks, std::string("1 "));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, hex_digits, std::string("&HF"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, octal_digits, std::string("&O7"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber_Longest, letters, std::string("12abc"));

} // namespace
