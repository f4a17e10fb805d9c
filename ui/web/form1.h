// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/formcommands.h"

#include <string>

namespace wycenix::ui {

// The program's one window as a web page: the same controls as on any other
// system, made from the layout tables into the page at build time (see
// markup.h); this wires its commands and keeps its colours and size.
class Form1 final : private FormView {
public:
    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Where the browser's events for this window arrive.
    void handleEvent(int handler);

private:
    void fitViewport();
    void applyTextColors();
    void closeMessage();

    std::string boxText(std::size_t control) const override;
    void setBoxText(std::size_t control, std::string_view text) override;
    bool checked(std::size_t control) const override;
    std::string decimalSeparator() const override;
    // A modal dialog: the page behind it is inert until OK closes it. The
    // browser cannot wait for it; every command shows its message last.
    void showMessage(const Message& message) override;

    std::string m_focusBeforeMessage;
};

} // namespace wycenix::ui
