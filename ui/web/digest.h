// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// SHA-256 and Base64, for the page's security policy: it lets the page's own
// style sheet and module loader, and nothing else, be inline, by their digests.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wycenix::ui::web {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);
std::string Base64(std::span<const std::uint8_t> bytes); // RFC 4648, padded

// The policy's source for an inline element holding TEXT exactly.
std::string InlineSource(std::string_view text);

} // namespace wycenix::ui::web
