// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What every engine's driver shares: the keys a test may press, the names
// of roles, the polling of a condition with a deadline, the page-side record
// of trouble, and the page over Playwright's or puppeteer's, which answer
// alike. The page's own states are pagestates.mjs's.

// The keys of the tests, by WebDriver's code points where a driver takes
// them raw: the main Enter and the keypad's have one each.
export const kWebDriverKeys = { Tab: "\uE004", Enter: "\uE006", NumpadEnter: "\uE007", Escape: "\uE00C",
  Shift: "\uE008" };

// A key name of the tests as its modifier and its key ("Shift+Tab").
export const chord = (name) => (name.includes("+") ? name.split("+") : [undefined, name]);

// Firefox and WebKit compute the role of an ARIA "img" as "image".
export const kImageRoles = { img: "image" };

// Asks CONDITION until it gives something truthy, and gives that; fails
// with WHAT once DEADLINE milliseconds have passed.
export async function poll(condition, what, deadline) {
  const end = Date.now() + deadline;
  for (;;) {
    const answer = await condition().catch(() => undefined);
    if (answer) return answer;
    if (Date.now() > end) throw new Error(`gave up after ${deadline} ms waiting for ${what}`);
    await new Promise((later) => setTimeout(later, 50));
  }
}

// Runs in the page, as early as its driver can put it there: keeps what
// went wrong in window.wycenixTrouble, in the words of a browser's console.
// A policy violation is reported in every engine by its event; a console
// message only where the driver has no console of its own (WITH_CONSOLE).
export function recordTrouble(withConsole) {
  if (window.wycenixTrouble) return;
  const trouble = [];
  Object.defineProperty(window, "wycenixTrouble", { value: trouble });
  addEventListener("error", (event) => {
    const what = event.target instanceof Element ? `${event.target.src ?? event.target.href} did not load` : event.message;
    trouble.push(`page error: ${what}`);
  }, true);
  addEventListener("unhandledrejection", (event) => trouble.push(`page error: ${event.reason?.message ?? event.reason}`));
  document.addEventListener("securitypolicyviolation", (event) =>
    trouble.push(`Content Security Policy: ${event.effectiveDirective} refused ${event.blockedURI}`), true);
  if (!withConsole) return;
  for (const level of ["error", "warn"]) {
    const original = console[level];
    console[level] = (...parts) => {
      trouble.push(`${level === "warn" ? "warning" : level}: ${parts.join(" ")}`);
      original.apply(console, parts);
    };
  }
}

// What the page's own record holds, read before its page is closed.
export const recorded = () => [...(window.wycenixTrouble ?? ["the record of trouble was never set up"])];

// Every console error and warning and every page error of PAGE, a page of
// Playwright or of puppeteer (whose name of a warning is WARNING), from now
// on: the list they are added to, in the words of the trouble record.
export function watchConsole(page, warning) {
  const messages = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === warning)
      messages.push(`${message.type() === "error" ? "error" : "warning"}: ${message.text()}`);
  });
  page.on("pageerror", (error) => messages.push(`page error: ${error.message}`));
  return messages;
}

// A driver's page, of one shape in every engine, over what the engine's
// driver does: goto, reload, evaluate, click, type, press, byRole, close.
// The page records its own trouble: from before its scripts where the driver
// runs a script there (ADD_SCRIPT), or else from the end of each load, with
// the console then. MESSAGES, where the driver watches the console, come
// first in what trouble() tells.
export async function pageOf({ messages = [], addScript, goto, reload, evaluate, ...does }) {
  if (addScript) await addScript(recordTrouble, false);
  const loaded = addScript ? async () => {} : () => evaluate(recordTrouble, true);
  return {
    goto: async (url) => { await goto(url); await loaded(); },
    reload: async () => { await reload(); await loaded(); },
    evaluate,
    trouble: async () => [...messages, ...await evaluate(recorded).catch((e) => [`unread: ${e.message}`])],
    ...does,
  };
}

// What a page of Playwright or of puppeteer does alike, for pageOf: their
// console messages differ only in the name of a warning (WARNING).
export function puppetPage(page, warning) {
  return {
    messages: watchConsole(page, warning),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (id) => page.click(`#${id}`),
    type: (text) => page.keyboard.type(text),
    press: (key) => page.keyboard.press(key),
  };
}
