// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The few things the page's front end asks of the browser, by element id,
// one JavaScript function each. They hold no fact about the window; Form1
// says what to do. Events come through emscripten/html5.h.
#pragma once

#include <string>
#include <string_view>

namespace wycenix::ui::dom {

void SetText(std::string_view id, std::string_view text); // in place of all the element holds
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);

std::string Value(std::string_view id);
void SetValue(std::string_view id, std::string_view text);
bool Checked(std::string_view id);

void ShowModal(std::string_view id);
// Puts a copy of the element, attributes and all, in its place: what a
// browser has worked out about the old one (an accessible description, say)
// goes with it.
void Renew(std::string_view id);
// Scrolls the page as little as it takes to show the element whole.
void ScrollIntoView(std::string_view id);

// Carries out, in order, the clicks on command buttons that the page kept
// from before the module came (the page's loader, hosttools/sitegen.cpp),
// until one opens the dialog MODAL: the page behind it is inert, so no
// later click would have reached its button.
void ReplayEarlyClicks(std::string_view modal);

// The decimal separator of the user's language: the first of
// navigator.languages, then navigator.language, that is a language tag; the
// point where none is.
std::string UserDecimalSeparator();

// Registers the service worker SCRIPT for the page's own folder.
void RegisterServiceWorker(std::string_view script);

} // namespace wycenix::ui::dom
