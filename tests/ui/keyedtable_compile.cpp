// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// ValueCount as each compiler meets it while it compiles, GCC and clang
// (the web build's) alike: an enum in an anonymous namespace, which clang
// spells with parentheses of its own, counts all its values; one larger
// than ValueCount looks at (built with WYCENIX_TOO_MANY) stops the build
// with the reason instead of passing for a smaller one.
#include "ui/keyedtable.h"

namespace {

enum class Shade { Light, Medium, Dark };
static_assert(wycenix::ui::keyed::ValueCount<Shade>() == 3);

#ifdef WYCENIX_TOO_MANY
// clang-format off
enum class Many {
    V0, V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V21, V22, V23,
    V24, V25, V26, V27, V28, V29, V30, V31, V32, V33, V34, V35, V36, V37, V38, V39, V40, V41, V42, V43, V44, V45,
    V46, V47, V48, V49, V50, V51, V52, V53, V54, V55, V56, V57, V58, V59, V60, V61, V62, V63, V64, V65, V66, V67,
};
// clang-format on
[[maybe_unused]] constexpr std::size_t kMany = wycenix::ui::keyed::ValueCount<Many>();
#endif

} // namespace
