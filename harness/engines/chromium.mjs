// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Chromium as an engine of the window's tests, through Playwright
// (playwright-core of the caller's lock file). A page is a context of its
// own, so nothing of one test's storage reaches the next.
import { join } from "node:path";
import { chromiumArgs, chromiumPath, launchChromium } from "../chromium.mjs";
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

// The browser as a person starts it on URL (engines/open-page.mjs), in kiosk
// mode with a profile under HOME. Its renderer's accessibility is on from
// the start: Chromium turns it on by itself only for the screen readers of
// other systems.
export function personCommand(url, home) {
  return { file: chromiumPath, args: [...chromiumArgs, "--no-default-browser-check", "--force-renderer-accessibility",
    `--user-data-dir=${join(home, "chromium")}`, "--kiosk", url] };
}
