// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The few things the page's front end asks of the browser, by element id.
// They hold no fact about the window; Form1 says what to build.
#pragma once

#include <string>
#include <string_view>

namespace wycenix::ui::dom {

void SetText(std::string_view id, std::string_view text); // in place of all the element holds
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);
void SetStyle(std::string_view id, std::string_view property, std::string_view value);

std::string Value(std::string_view id);
void SetValue(std::string_view id, std::string_view text);
bool Checked(std::string_view id);

// The id of the element with the keyboard focus; empty for none.
std::string FocusedId();
void Focus(std::string_view id);

void ShowModal(std::string_view id);
void Close(std::string_view id);

// Calls HandleEvent(handler) on each `event` at the element.
void Listen(std::string_view id, std::string_view event, int handler);
// The key `key` pressed anywhere inside the element does what the page says, not what the browser would.
void SwallowKey(std::string_view id, std::string_view key);
// Calls HandleEvent(handler) when the window's size or the colour scheme changes.
void ListenToViewport(int resized, int schemeChanged);
int ViewportWidth();

// A computed style value, as the browser writes it ("rgb(240, 240, 240)").
std::string ComputedStyle(std::string_view id, std::string_view property);

// The decimal separator of the user's language (navigator.language).
std::string UserDecimalSeparator();

void RegisterServiceWorker(std::string_view script);

// Defined by the front end: where listened events arrive.
void HandleEvent(int handler);

} // namespace wycenix::ui::dom
