// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/dom.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// Strings cross as pointer and length; JavaScript hands strings back in
// memory it takes with malloc, which the caller frees. The bodies are
// JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, wycenix_set_text, (const char* id, int idLength, const char* text, int textLength), {
    document.getElementById(UTF8ToString(id, idLength)).textContent = UTF8ToString(text, textLength);
});

EM_JS(void, wycenix_set_attribute, (const char* id, int idLength, const char* name, int nameLength,
                                    const char* value, int valueLength), {
    document.getElementById(UTF8ToString(id, idLength))
        .setAttribute(UTF8ToString(name, nameLength), UTF8ToString(value, valueLength));
});

EM_JS(void, wycenix_set_style, (const char* id, int idLength, const char* property, int propertyLength,
                                const char* value, int valueLength), {
    document.getElementById(UTF8ToString(id, idLength))
        .style.setProperty(UTF8ToString(property, propertyLength), UTF8ToString(value, valueLength));
});

EM_JS(char*, wycenix_new_string, (const char* script, int scriptLength, const char* id, int idLength,
                                  const char* extra, int extraLength), {
    const element = idLength ? document.getElementById(UTF8ToString(id, idLength)) : null;
    const arg = UTF8ToString(extra, extraLength);
    let text = "";
    switch (UTF8ToString(script, scriptLength)) {
    case "value": text = element.value; break;
    case "focus": text = document.activeElement && document.activeElement.id ? document.activeElement.id : ""; break;
    case "style": text = getComputedStyle(element).getPropertyValue(arg); break;
    case "decimal":
        text = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
                   .filter((part) => part.type === "decimal").map((part) => part.value).join("") || ".";
        break;
    }
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
});

EM_JS(void, wycenix_set_value, (const char* id, int idLength, const char* text, int textLength), {
    document.getElementById(UTF8ToString(id, idLength)).value = UTF8ToString(text, textLength);
});

EM_JS(int, wycenix_checked, (const char* id, int idLength), {
    return document.getElementById(UTF8ToString(id, idLength)).checked ? 1 : 0;
});

EM_JS(void, wycenix_element_call, (const char* id, int idLength, int what), {
    const element = document.getElementById(UTF8ToString(id, idLength));
    if (!element) return;
    switch (what) {
    case 0: element.focus(); break;
    case 1: element.showModal(); break;
    case 2: element.close(); break;
    }
});

EM_JS(void, wycenix_listen, (const char* id, int idLength, const char* event, int eventLength, int handler), {
    document.getElementById(UTF8ToString(id, idLength))
        .addEventListener(UTF8ToString(event, eventLength), () => _wycenix_handle_event(handler));
});

EM_JS(void, wycenix_swallow_key, (const char* id, int idLength, const char* key, int keyLength), {
    const swallowed = UTF8ToString(key, keyLength);
    document.getElementById(UTF8ToString(id, idLength)).addEventListener("keydown", (event) => {
        if (event.key === swallowed) event.preventDefault();
    });
});

EM_JS(void, wycenix_listen_to_viewport, (int resized, int schemeChanged), {
    window.addEventListener("resize", () => _wycenix_handle_event(resized));
    for (const query of ["(prefers-color-scheme: dark)", "(forced-colors: active)"])
        matchMedia(query).addEventListener("change", () => _wycenix_handle_event(schemeChanged));
});

EM_JS(int, wycenix_viewport_width, (), { return document.documentElement.clientWidth; });

EM_JS(void, wycenix_register_service_worker, (const char* script, int scriptLength), {
    if ("serviceWorker" in navigator)
        // Relative to the page, so that the site works from any folder of a host.
        navigator.serviceWorker.register(UTF8ToString(script, scriptLength), { scope: "./" }).catch(() => {});
});
// clang-format on

namespace wycenix::ui::dom {
namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string Take(char* text)
{
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

std::string Ask(std::string_view what, std::string_view id = {}, std::string_view extra = {})
{
    return Take(wycenix_new_string(what.data(), Length(what), id.data(), Length(id), extra.data(), Length(extra)));
}

void Call(std::string_view id, int what) { wycenix_element_call(id.data(), Length(id), what); }

} // namespace

void SetText(std::string_view id, std::string_view text)
{
    wycenix_set_text(id.data(), Length(id), text.data(), Length(text));
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value)
{
    wycenix_set_attribute(id.data(), Length(id), name.data(), Length(name), value.data(), Length(value));
}

void SetStyle(std::string_view id, std::string_view property, std::string_view value)
{
    wycenix_set_style(id.data(), Length(id), property.data(), Length(property), value.data(), Length(value));
}

std::string Value(std::string_view id) { return Ask("value", id); }

void SetValue(std::string_view id, std::string_view text)
{
    wycenix_set_value(id.data(), Length(id), text.data(), Length(text));
}

bool Checked(std::string_view id) { return wycenix_checked(id.data(), Length(id)) != 0; }

std::string FocusedId() { return Ask("focus"); }
void Focus(std::string_view id) { Call(id, 0); }
void ShowModal(std::string_view id) { Call(id, 1); }
void Close(std::string_view id) { Call(id, 2); }

void Listen(std::string_view id, std::string_view event, int handler)
{
    wycenix_listen(id.data(), Length(id), event.data(), Length(event), handler);
}

void SwallowKey(std::string_view id, std::string_view key)
{
    wycenix_swallow_key(id.data(), Length(id), key.data(), Length(key));
}

void ListenToViewport(int resized, int schemeChanged) { wycenix_listen_to_viewport(resized, schemeChanged); }

int ViewportWidth() { return wycenix_viewport_width(); }

std::string ComputedStyle(std::string_view id, std::string_view property) { return Ask("style", id, property); }

std::string UserDecimalSeparator() { return Ask("decimal"); }

void RegisterServiceWorker(std::string_view script) { wycenix_register_service_worker(script.data(), Length(script)); }

} // namespace wycenix::ui::dom

extern "C" EMSCRIPTEN_KEEPALIVE void wycenix_handle_event(int handler) { wycenix::ui::dom::HandleEvent(handler); }
