// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Debian's Firefox ESR as an engine of the window's tests, through
// puppeteer-core over WebDriver BiDi (Playwright's newContext asks for a
// command this Firefox lacks). Its languages are a preference of the whole
// browser, so a browser is launched per locale; a page is a user context of
// its own.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { scratchHome } from "../scratch-home.mjs";
import { chord, kImageRoles, kWebDriverKeys, pageOf, puppetPage } from "./shared.mjs";

export const firefoxPath = "/usr/bin/firefox-esr";

// The browser as a person starts it on URL (engines/open-page.mjs), in kiosk
// mode, with a profile under HOME that has seen its first run: no welcome
// tab, notice bar or question of a default browser comes before the page.
export function personCommand(url, home) {
  const profile = join(home, "firefox");
  mkdirSync(profile, { recursive: true });
  const prefs = { "browser.shell.checkDefaultBrowser": false, "browser.aboutwelcome.enabled": false,
    "datareporting.policy.dataSubmissionEnabled": false, "toolkit.telemetry.reportingpolicy.firstRun": false,
    "startup.homepage_welcome_url": "", "browser.startup.homepage_override.mstone": "ignore",
    "app.update.enabled": false, "browser.tabs.warnOnClose": false };
  writeFileSync(join(profile, "user.js"),
    Object.entries(prefs).map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
      .join(""));
  return { file: firefoxPath, args: ["--no-remote", "--profile", profile, "--kiosk", url] };
}

export async function launch({ require, locale }) {
  const puppeteer = require("puppeteer-core");
  const home = scratchHome();
  let browser;
  try {
    browser = await puppeteer.launch({ browser: "firefox", executablePath: firefoxPath, headless: true,
      extraPrefsFirefox: { "intl.accept_languages": locale }, env: home.env });
  } catch (error) {
    home.remove();
    throw error;
  }
  // Started in a process group of its own: ending it by the id ends every
  // process the browser started.
  const pid = browser.process().pid;
  const close = async () => {
    await browser.close().catch(() => {});
    try { process.kill(-pid, "SIGKILL"); } catch { /* already gone */ }
    home.remove();
  };
  return {
    version: `Firefox ${(await browser.version()).replace(/^firefox\//, "")}`,
    async newPage({ width, height }) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height });
      const key = (name) => kWebDriverKeys[name] ?? name;
      return pageOf({
        ...puppetPage(page, "warn"),
        addScript: (fn, arg) => page.evaluateOnNewDocument(fn, arg),
        async press(name) {
          const [modifier, pressed] = chord(name);
          if (modifier) await page.keyboard.down(key(modifier));
          await page.keyboard.press(key(pressed));
          if (modifier) await page.keyboard.up(key(modifier));
        },
        async byRole(ariaRole, name) {
          const role = JSON.stringify(kImageRoles[ariaRole] ?? ariaRole);
          const query = name === undefined ? `[role=${role}]` : `[name=${JSON.stringify(name)}][role=${role}]`;
          const found = await page.$$(`::-p-aria(${query})`);
          return Promise.all(found.map((element) => element.evaluate((e) => e.id)));
        },
        close: () => context.close(),
      });
    },
    close,
  };
}
