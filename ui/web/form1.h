// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/formcommands.h"

#include <emscripten/html5.h>

#include <array>
#include <string>

namespace wycenix::ui::web {

// The program's one window as a web page: the same controls as on any other
// system, made from the layout tables into the page at build time (see
// markup.h), its colours and its layout for narrow screens included; this
// wires its commands.
class Form1 final : private CommandView {
public:
    // SERVICE_WORKER: the site's worker, registered once the window works.
    explicit Form1(std::string_view serviceWorker);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

private:
    // What a button's click callback is handed: the window and the command.
    struct Button {
        Form1* form = nullptr;
        Command command = Command::Compute;
    };

    static EM_BOOL OnClick(int eventType, const EmscriptenMouseEvent* event, void* button);

    void run(Command command);

    std::string boxText(std::size_t control) const override;
    void setBoxText(std::size_t control, std::string_view text) override;
    bool checked(std::size_t control) const override;
    std::string decimalSeparator() const override;
    // A modal dialog: the page behind it is inert until OK or Escape closes
    // it, and the browser then gives the focus back. It is still open when
    // this returns.
    void showMessage(const Message& message) override;
    void announce(std::string_view text) override;

    std::array<Button, kCommandButtons.size()> m_buttons{};
};

} // namespace wycenix::ui::web
