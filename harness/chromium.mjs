// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Chromium, headless, for the web tests, benchmark and screenshots,
// through the caller's own playwright-core (CHROMIUM, its `chromium`).
import { firstBoxHasFocus, moduleHasCome } from "./engines/shared.mjs";
import { scratchHome } from "./scratch-home.mjs";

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
