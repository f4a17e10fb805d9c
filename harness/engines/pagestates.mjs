// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The page's states that tests, benchmarks and tools wait for: asked of the
// page in any engine, and waited for with Playwright's pages.

// The window's state as the page tells it, asked in any engine (each runs
// in the page, on its own): the first price box has the focus, from the
// page's HTML, so the window is drawn and takes input; the module has taken
// over the clicks the page kept until it came, so a command runs as soon as
// it is asked.
export const firstBoxHasFocus = () => document.activeElement?.id === "Text1";
export const moduleHasCome = () => !("wycenixEarlyClicks" in window);

// The window is drawn and takes input, the module's or not
// (firstBoxHasFocus).
export async function firstBoxFocused(page, timeout) {
  await page.waitForFunction(firstBoxHasFocus, null, { timeout });
}

// The module has wired the buttons (moduleHasCome): a command runs as soon
// as it is asked.
export async function moduleInCharge(page, timeout) {
  await page.waitForFunction(moduleHasCome, null, { timeout });
}

// The page's window is ready for input, and its commands run at once. A
// test that reads what a click did waits for this; a user need not.
export async function windowReady(page, timeout) {
  await firstBoxFocused(page, timeout);
  await moduleInCharge(page, timeout);
}
