// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/dom.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Strings cross as pointer and length; strings handed back are made by
// stringToNewUTF8 in memory the caller frees. The bodies are JavaScript,
// which the C++ formatter would break.
// clang-format off
EM_JS(void, wycenix_set_text, (const char* id, int idLength, const char* text, int textLength), {
    document.getElementById(UTF8ToString(id, idLength)).textContent = UTF8ToString(text, textLength);
});

// The id must name an element of the page: for any other, getElementById gives null and the member
// access on it throws.
EM_JS(void, wycenix_set_attribute, (const char* id, int idLength, const char* name, int nameLength,
                                    const char* value, int valueLength), {
    document.getElementById(UTF8ToString(id, idLength))
        .setAttribute(UTF8ToString(name, nameLength), UTF8ToString(value, valueLength));
});

// Reads the property, which holds what the user has typed so far; the value attribute holds only
// the initial text.
EM_JS(char*, wycenix_value, (const char* id, int idLength), {
    return stringToNewUTF8(document.getElementById(UTF8ToString(id, idLength)).value);
});

// Assigning the property fires no input or change event, so listeners for those do not run.
EM_JS(void, wycenix_set_value, (const char* id, int idLength, const char* text, int textLength), {
    document.getElementById(UTF8ToString(id, idLength)).value = UTF8ToString(text, textLength);
});

EM_JS(int, wycenix_checked, (const char* id, int idLength), {
    return document.getElementById(UTF8ToString(id, idLength)).checked ? 1 : 0;
});

EM_JS(void, wycenix_show_modal, (const char* id, int idLength), {
    document.getElementById(UTF8ToString(id, idLength)).showModal();
});

// The deep clone keeps the id, so later lookups find it; listeners added by addEventListener stay
// behind with the old element, which is then outside the page.
EM_JS(void, wycenix_renew, (const char* id, int idLength), {
    const element = document.getElementById(UTF8ToString(id, idLength));
    element.replaceWith(element.cloneNode(true));
});

EM_JS(void, wycenix_scroll_into_view, (const char* id, int idLength), {
    document.getElementById(UTF8ToString(id, idLength)).scrollIntoView({ block: "nearest", inline: "nearest" });
});

EM_JS(void, wycenix_replay_early_clicks, (const char* modal, int modalLength), {
    const take = window.wycenixEarlyClicks;
    const dialog = document.getElementById(UTF8ToString(modal, modalLength));
    for (const id of take ? take() : []) {
        // click() runs its handlers before it returns, so a dialog opened by one click is seen
        // here before the next. Of three ids whose second opens it, the third is dropped.
        if (dialog.open)
            break;
        document.getElementById(id).click();
    }
});

EM_JS(char*, wycenix_decimal_separator, (), {
    // The first of the browser's languages that is a language tag: WebKitGTK
    // names the C locale "C", which Intl refuses. None: the point, as in C.
    const languages = (navigator.languages || []).concat([navigator.language]);
    for (const language of languages) {
        if (typeof language !== "string")
            continue;
        // getCanonicalLocales throws on a malformed tag; the next language is then tried.
        try {
            Intl.getCanonicalLocales(language);
        } catch (notATag) {
            continue;
        }
        // 1.5 has a fraction, so a separator appears: German gives the parts "1", "," and "5", and
        // the comma is returned.
        const parts = new Intl.NumberFormat(language).formatToParts(1.5);
        return stringToNewUTF8(parts.filter((part) => part.type === "decimal").map((part) => part.value).join("") || ".");
    }
    return stringToNewUTF8(".");
});

// A refused registration is swallowed, and the page runs on without the worker.
EM_JS(void, wycenix_register_service_worker, (const char* script, int scriptLength), {
    // Relative to the page, so that the site works from any folder of a host.
    if ("serviceWorker" in navigator)
        navigator.serviceWorker.register(UTF8ToString(script, scriptLength), { scope: "./" }).catch(() => {});
});
// clang-format on

namespace wycenix::ui::dom {
namespace {

// Counts bytes, not characters: "zł" is 3. A view need not end in a zero byte, so the length has
// to go with the pointer.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string Take(char* text)
{
    // Frees the buffer even if building the string throws; a null pointer gives an empty string.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

} // namespace

// The text replaces whatever the element contains and is shown literally, so markup in it is not
// parsed.
void SetText(std::string_view id, std::string_view text)
{
    wycenix_set_text(id.data(), Length(id), text.data(), Length(text));
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value)
{
    wycenix_set_attribute(id.data(), Length(id), name.data(), Length(name), value.data(), Length(value));
}

std::string Value(std::string_view id) { return Take(wycenix_value(id.data(), Length(id))); }

void SetValue(std::string_view id, std::string_view text)
{
    wycenix_set_value(id.data(), Length(id), text.data(), Length(text));
}

bool Checked(std::string_view id) { return wycenix_checked(id.data(), Length(id)) != 0; }

void ShowModal(std::string_view id) { wycenix_show_modal(id.data(), Length(id)); }

void Renew(std::string_view id) { wycenix_renew(id.data(), Length(id)); }

void ScrollIntoView(std::string_view id) { wycenix_scroll_into_view(id.data(), Length(id)); }

// The clicks reach the handlers attached at the time of this call, so those must be in place
// first.
void ReplayEarlyClicks(std::string_view modal) { wycenix_replay_early_clicks(modal.data(), Length(modal)); }

std::string UserDecimalSeparator() { return Take(wycenix_decimal_separator()); }

void RegisterServiceWorker(std::string_view script) { wycenix_register_service_worker(script.data(), Length(script)); }

} // namespace wycenix::ui::dom
