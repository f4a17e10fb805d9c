// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Chromium as an engine of the window's tests, through Playwright
// (playwright-core of the caller's lock file), where a page is a context of
// its own, so nothing of one test's storage reaches the next; and the one
// launcher of it, headless, for the web tests, benchmarks and screenshots
// (launchChromium, given the caller's Playwright `chromium`).
import { join } from "node:path";
import { scratchHome } from "../scratch-home.mjs";
import { pageOf, puppetPage } from "./shared.mjs";

export const chromiumPath = "/usr/bin/chromium";
// Nothing of the browser's own reaches out or reports while it is measured.
export const chromiumArgs = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-crash-reporter",
  "--disable-breakpad"];

// Launched as a server so that its process, and so its id, is known: closing
// it ends whatever is left of the browser's process group by that id, then
// removes the home it had.
export async function launchChromium(chromium) {
  const home = scratchHome();
  let server;
  try {
    server = await chromium.launchServer({ executablePath: chromiumPath, args: chromiumArgs, env: home.env });
  } catch (error) {
    home.remove();
    throw error;
  }
  const pid = server.process().pid;
  const close = async (browser) => {
    await browser?.close().catch(() => {});
    await server.close().catch(() => {});
    try { process.kill(-pid, "SIGKILL"); } catch { /* already gone */ }
    home.remove();
  };
  try {
    const browser = await chromium.connect(server.wsEndpoint());
    return { browser, close: () => close(browser) };
  } catch (error) {
    await close();
    throw error;
  }
}

export async function launch({ require, locale }) {
  const { chromium } = require("playwright-core");
  const run = await launchChromium(chromium);
  return {
    version: `Chromium ${run.browser.version()}`,
    async newPage({ width, height }) {
      const context = await run.browser.newContext({ locale, viewport: { width, height } });
      const page = await context.newPage();
      return pageOf({
        ...puppetPage(page, "warning"),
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
