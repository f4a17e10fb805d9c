// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Chromium as an engine of the window's tests, through Playwright
// (playwright-core of the caller's lock file). A page is a context of its
// own, so nothing of one test's storage reaches the next.
import { launchChromium } from "../chromium.mjs";
import { recordTrouble, recorded } from "./shared.mjs";

export async function launch({ require, locale }) {
  const { chromium } = require("playwright-core");
  const run = await launchChromium(chromium);
  return {
    version: `Chromium ${run.browser.version()}`,
    async newPage({ width, height }) {
      const context = await run.browser.newContext({ locale, viewport: { width, height } });
      const page = await context.newPage();
      const messages = [];
      page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warning")
          messages.push(`${message.type()}: ${message.text()}`);
      });
      page.on("pageerror", (error) => messages.push(`page error: ${error.message}`));
      await page.addInitScript(recordTrouble, false);
      return {
        goto: async (url) => { await page.goto(url); },
        reload: async () => { await page.reload(); },
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        click: (id) => page.click(`#${id}`),
        type: (text) => page.keyboard.type(text),
        press: (key) => page.keyboard.press(key),
        byRole: (role, name) => page.getByRole(role, name === undefined ? {} : { name, exact: true })
          .evaluateAll((all) => all.map((e) => e.id)),
        trouble: async () => [...messages, ...await page.evaluate(recorded).catch((e) => [`unread: ${e.message}`])],
        close: () => context.close(),
      };
    },
    close: run.close,
  };
}
