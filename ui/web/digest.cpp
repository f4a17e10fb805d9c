// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/digest.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace wycenix::ui::web {
namespace {

// FIPS 180-4, 4.2.2 and 5.3.3.
// clang-format off
constexpr std::array<std::uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
constexpr std::array<std::uint32_t, 8> kInitial = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};
// clang-format on

using Block = std::array<std::uint8_t, 64>;

constexpr std::uint32_t BigSigma0(std::uint32_t x) { return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22); }
constexpr std::uint32_t BigSigma1(std::uint32_t x) { return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25); }
constexpr std::uint32_t SmallSigma0(std::uint32_t x) { return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3); }
constexpr std::uint32_t SmallSigma1(std::uint32_t x) { return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10); }

// Folds one full block into the running hash. The state is both the input and the result, so
// blocks must arrive in message order.
void Compress(std::array<std::uint32_t, 8>& state, const Block& block)
{
    std::array<std::uint32_t, 64> w{};
    // The block is read as sixteen big-endian words whatever the machine's byte order: bytes 61 62
    // 63 80 give 0x61626380.
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = std::uint32_t{block[4 * t]} << 24 | std::uint32_t{block[4 * t + 1]} << 16 |
               std::uint32_t{block[4 * t + 2]} << 8 | std::uint32_t{block[4 * t + 3]};
    // Each further word depends on four earlier ones, so they are filled in ascending order: w[16]
    // needs w[14], w[9], w[1] and w[0].
    for (std::size_t t = 16; t < 64; ++t)
        w[t] = SmallSigma1(w[t - 2]) + w[t - 7] + SmallSigma0(w[t - 15]) + w[t - 16];
    // Plain auto copies the array, so state keeps its old values until the rounds' result is added
    // to them below.
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t t1 = h + BigSigma1(e) + ((e & f) ^ (~e & g)) + kRounds[t] + w[t];
        const std::uint32_t t2 = BigSigma0(a) + ((a & b) ^ (a & c) ^ (b & c));
        // The letters move from h upwards, so that each takes its neighbour's value from before
        // this round; t1 and t2 must be computed first for the same reason.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += worked[i];
}

} // namespace

Sha256Digest Sha256(std::string_view bytes)
{
    std::array<std::uint32_t, 8> state = kInitial;
    Block block{};
    std::size_t used = 0;
    // A block is compressed as soon as it fills, so between calls used stays within 0 to 63.
    const auto take = [&](std::uint8_t byte) {
        block[used++] = byte;
        if (used == block.size()) {
            Compress(state, block);
            used = 0;
        }
    };
    for (char c : bytes)
        take(static_cast<std::uint8_t>(c));
    // A one bit, zeros up to 56 bytes into the last block, the length in bits.
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // The padding is added even to empty input. With 55 bytes in the block the marker brings it to
    // 56 and the length still fits; with 56, the zeros run through the end of that block and on to
    // byte 56 of another.
    take(0x80);
    while (used != 56)
        take(0);
    // The length goes out high byte first and fills bytes 56 to 63, so its last byte triggers the
    // final compression and state is complete afterwards.
    for (int shift = 56; shift >= 0; shift -= 8)
        take(static_cast<std::uint8_t>(bits >> shift));

    Sha256Digest digest{};
    // Words are written out high byte first: digest[5] is state[1] >> 16.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Base64(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero, so the group is 24 bits wide even at the end of the input.
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? bytes[i + k] : 0u);
        // A group of count bytes gives count + 1 digits, the rest being '='. The single byte 0x4d
        // makes the group 0x4d0000, digits 19 and 16, hence "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? kDigits[group >> (18 - 6 * k) & 0x3f] : '=';
    }
    return text;
}

// The single quotes belong to the policy's syntax. The digest covers the exact bytes, so even a
// changed space or line feed in the element needs a new source.
std::string InlineSource(std::string_view text) { return "'sha256-" + Base64(Sha256(text)) + "'"; }

} // namespace wycenix::ui::web
