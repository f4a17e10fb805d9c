// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What the window's four buttons do, once for every front end: each front end
// only lends its boxes, its check box and its message box through CommandView.
#pragma once

#include "ui/formindexes.h"

#include "calc/settotals.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wycenix::ui {

enum class MessageIcon { Information, Warning };

struct Message {
    MessageIcon icon = MessageIcon::Information;
    std::string_view title;
    std::string_view text; // lines end with a bare line feed
};

// Where a front end draws a message box itself (a web page), its one button.
inline constexpr std::string_view kMessageButton = "OK";

inline constexpr Message kAuthorMessage = {MessageIcon::Information, "o autorze", "Autor: Wendoryk"};
inline constexpr Message kProgramMessage = {MessageIcon::Information, "o programie",
                                            "Progarm obliczający koszt całego zestawu komputerowego\n"
                                            "Życze miłej pracy z programem"};
// The totals keep their previous texts on overflow; a stale gross total must
// not pass for the new one unannounced.
inline constexpr Message kOverflowMessage = {MessageIcon::Warning, kFormTitle,
                                             "Cena brutto nie mieści się w zakresie od -32768 do 32767.\n"
                                             "Sprawdź wpisane ceny."};

// The calculation takes one price a row.
static_assert(kPriceRows.size() == PriceFieldCount && kPriceBoxes.size() == PriceFieldCount,
              "one price box for each price the calculation adds");

// A front end's window as the commands see it. A control is named by its
// index in kControls (kPriceBoxes, kNetTotalBox, ... say which); texts
// are UTF-8.
class CommandView {
public:
    virtual std::string boxText(std::size_t control) const = 0;
    virtual void setBoxText(std::size_t control, std::string_view text) = 0;
    virtual bool checked(std::size_t control) const = 0;
    // The user's regional decimal separator, asked for at each calculation.
    virtual std::string decimalSeparator() const = 0;
    // A box modal to the window. It may still be open when this returns, as
    // in a browser, which cannot wait for the user; so a command shows its
    // message as its very last act and touches nothing after it.
    virtual void showMessage(const Message& message) = 0;
    // Says TEXT to a screen reader, if one listens, without moving the
    // focus; politely (after what is being said) where the system lets it.
    virtual void announce(std::string_view text) = 0;

protected:
    ~CommandView() = default;
};

// Runs one button's command to its end. Nothing escapes: an exception thrown
// out of a Qt slot or a window procedure would end the program. A run-time
// failure (memory, a front end's own) leaves both totals as they were; a
// programming fault (std::logic_error) ends the program with its message.
void RunCommand(Command command, CommandView& view) noexcept;

} // namespace wycenix::ui
