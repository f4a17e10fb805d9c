// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Chromium as an engine of the window's tests, through Playwright
// (playwright-core of the caller's lock file). A page is a context of its
// own, so nothing of one test's storage reaches the next.
import { launchChromium } from "../chromium.mjs";
import { pageOf } from "./shared.mjs";

export async function launch({ require, locale }) {
  const { chromium } = require("playwright-core");
  const run = await launchChromium(chromium);
  return {
    version: `Chromium ${run.browser.version()}`,
    async newPage({ width, height }) {
      const context = await run.browser.newContext({ locale, viewport: { width, height } });
      const page = await context.newPage();
      return pageOf(page, {
        warning: "warning",
        addScript: (fn, arg) => page.addInitScript(fn, arg),
        byRole: (role, name) => page.getByRole(role, name === undefined ? {} : { name, exact: true })
          .evaluateAll((all) => all.map((e) => e.id)),
        close: () => context.close(),
      });
    },
    close: run.close,
  };
}
