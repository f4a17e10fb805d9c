// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// How a row of a case table shows in GoogleTest: by its name, in a failure's
// message (PrintTo, instead of raw bytes) and in the test's name (RowName).
// A table's namespace takes PrintTo in with a using-declaration, where
// GoogleTest looks for it.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace wycenix::tables {

template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// A case's name as a test's name: letters, digits and underscores only.
inline std::string RowName(std::string_view name)
{
    std::string row;
    for (char ch : name)
        row += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return row;
}

// INSTANTIATE_TEST_SUITE_P's last argument for a table whose rows have names.
struct ByRowName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return RowName(info.param.name);
    }
};

} // namespace wycenix::tables
