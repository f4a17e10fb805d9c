// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The one quoting of the strings that the project's C++ writes for
// JavaScript or JSON: the page's inline script, its manifest, its worker's
// list of files, the window cases the browser tests read. A JSON string is a
// JavaScript string as well. "<" goes as \u003c, so that no text can close
// the script element it stands in; UTF-8 passes as it is.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace wycenix {

inline std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '<':
            out += "\\u003c";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace wycenix
