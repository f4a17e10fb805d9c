// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Tables keyed by an enum: one row a value, checked and looked up while the
// program is compiled, so that a value without its row does not build.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace wycenix::ui {
namespace keyed {

// Whether VALUE is one of its enum's named values. C++20 cannot list an
// enum's values, but GCC and clang spell a template's value argument at the
// end of a function's signature, a named value by its name
// (`V = Role::Heading]`) and any other as a cast to its type
// (`V = (Role)9]`). The type's own spelling may hold parentheses (clang's
// `(anonymous namespace)::Role`), so the spelling is read from its end: a
// cast is a closing parenthesis and then digits alone, where a name that ends
// in digits (`Text1`) has a letter before them.
template <typename Enum, Enum V>
consteval bool IsNamed()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "V = ";
    constexpr std::size_t at = signature.rfind(marker);
    static_assert(at != std::string_view::npos, "this compiler does not spell a template's value in its signature");
    constexpr std::size_t end = signature.rfind(']');
    static_assert(end != std::string_view::npos && end > at, "this compiler does not end its signature with ']'");
    std::size_t last = end;
    while (last > at && signature[last - 1] >= '0' && signature[last - 1] <= '9')
        --last;
    return last == end || signature[last - 1] != ')';
}

// How many values an enum that counts from 0 without gaps names: the first
// unnamed value. It looks no further than kMostValues, and a larger enum
// stops the build here rather than pass for a smaller one.
inline constexpr std::size_t kMostValues = 64;
template <typename Enum, std::size_t N = 0>
consteval std::size_t ValueCount()
{
    if constexpr (!IsNamed<Enum, static_cast<Enum>(N)>()) {
        return N;
    } else if constexpr (N + 1 == kMostValues) {
        static_assert(N + 1 < kMostValues, "the enum has kMostValues values or more, more than ValueCount looks at: "
                                           "raise kMostValues");
        return kMostValues;
    } else {
        return ValueCount<Enum, N + 1>();
    }
}

} // namespace keyed

// A table indexed by an enum names the value of each of its rows (`key`):
// the build checks that there is a row for every value of the enum, and that
// row i is value i, so a value is its row's index.
template <typename Table>
consteval bool KeyedInOrder(const Table& table)
{
    using Key = std::remove_cvref_t<decltype(table[0].key)>;
    if (table.size() != keyed::ValueCount<Key>())
        return false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    }
    return true;
}

// The row of TABLE for KEY, at compile time: a value with no row does not
// build, so a value added to the enum is never read past the table's end.
template <typename Table, typename Key>
consteval const auto& RowFor(const Table& table, Key key)
{
    for (const auto& row : table) {
        if (row.key == key)
            return row;
    }
    throw "the table has no row for this value";
}

} // namespace wycenix::ui
