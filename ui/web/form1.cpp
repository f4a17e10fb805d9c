// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/form1.h"

#include "ui/web/dom.h"
#include "ui/web/markup.h"

#include <string>
#include <string_view>

namespace wycenix::ui::web {
namespace {

std::string Selector(std::string_view id) { return std::string("#").append(id); }

std::string_view NameOf(std::size_t control) { return kControls.at(control).name; }

} // namespace

// The window is in the page already (see markup.h) and takes input from its
// first frame; the module brings its buttons to life, then carries out what
// they were asked before it came. Enter is the page's own (its loader).
Form1::Form1(std::string_view serviceWorker)
{
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i) {
        m_buttons[i] = {this, kControls[kCommandButtons[i]].command};
        emscripten_set_click_callback(Selector(NameOf(kCommandButtons[i])).c_str(), &m_buttons[i], EM_FALSE,
                                      &Form1::OnClick);
    }
    dom::ReplayEarlyClicks(web::kMessage);
    dom::RegisterServiceWorker(serviceWorker);
}

EM_BOOL Form1::OnClick(int, const EmscriptenMouseEvent*, void* button)
{
    const auto* clicked = static_cast<const Button*>(button);
    clicked->form->run(clicked->command);
    return EM_FALSE;
}

void Form1::run(Command command)
{
    RunCommand(command, *this);
    // On a narrow screen the totals may lie above or below what is shown.
    if (command == Command::Compute) {
        dom::ScrollIntoView(NameOf(kNetTotalBox));
        dom::ScrollIntoView(NameOf(kGrossTotalBox));
    }
}

std::string Form1::boxText(std::size_t control) const { return dom::Value(NameOf(control)); }

void Form1::setBoxText(std::size_t control, std::string_view text) { dom::SetValue(NameOf(control), text); }

bool Form1::checked(std::size_t control) const { return dom::Checked(NameOf(control)); }

std::string Form1::decimalSeparator() const { return dom::UserDecimalSeparator(); }

// A live region speaks a change of its text; the same totals twice are a
// change too, since the text node is replaced.
void Form1::announce(std::string_view text) { dom::SetText(web::kAnnouncement, text); }

void Form1::showMessage(const Message& message)
{
    // Chromium speaks a live region's text again whenever the page behind a
    // modal dialog comes back: said once, the totals go as the box opens.
    dom::SetText(web::kAnnouncement, "");
    dom::SetText(web::kMessageTitle, message.title);
    dom::SetAttribute(web::kMessageIcon, "aria-label", web::IconOf(message.icon).name);
    dom::SetAttribute(web::kMessageIcon, "class", web::IconClasses(message.icon));
    dom::SetText(web::kMessageText, message.text); // the style sheet keeps its line feeds
    // OK is described by the title and the text; WebKit keeps the
    // description it computed for the first box as long as the button lives.
    dom::Renew(web::kMessageOk);
    dom::ShowModal(web::kMessage); // OK takes the focus (autofocus)
}

} // namespace wycenix::ui::web
