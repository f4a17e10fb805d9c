// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// WebKitGTK's MiniBrowser as an engine of the window's tests, through
// Debian's WebKitWebDriver and selenium-webdriver, on the caller's X display
// (harness/with-desktop). The page's language follows LANG of the driver's
// environment, so a driver is started per locale; a page is a session of its
// own, with a browser and storage of its own.
//
// The driver has no console and runs no script before the page's: what goes
// wrong is recorded by the page itself once it has loaded (pageOf).
import { spawn } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import { createServer } from "node:net";
import { scratchHome } from "../scratch-home.mjs";
import { chord, kImageRoles, kWebDriverKeys, pageOf, poll } from "./shared.mjs";

export const driverPath = "/usr/bin/WebKitWebDriver";
const kStartDeadline = 10000;

// libwebkit2gtk-4.1-0 puts the browser under the architecture's own folder.
export function miniBrowserPath() {
  const found = readdirSync("/usr/lib").map((triplet) => `/usr/lib/${triplet}/webkit2gtk-4.1/MiniBrowser`)
    .find((path) => existsSync(path));
  if (!found) throw new Error("no MiniBrowser under /usr/lib/*/webkit2gtk-4.1/ (libwebkit2gtk-4.1-0)");
  return found;
}

// The browser as a person starts it on URL (engines/open-page.mjs), full
// screen as a kiosk: otherwise the focus starts in its address bar, not in
// the page. Its data goes to the XDG folders of the home it is given.
export function personCommand(url) {
  return { file: miniBrowserPath(), args: ["--full-screen", url] };
}

// A port nobody listens on now, for the driver to take.
function freePort() {
  return new Promise((found, failed) => {
    const server = createServer().once("error", failed).listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => found(port));
    });
  });
}

// The C library's name of a page locale ("pl-PL": pl_PL.UTF-8); "C" stays.
const posixLocale = (locale) => (locale.includes("-") ? `${locale.replace("-", "_")}.UTF-8` : locale);

export async function launch({ require, locale }) {
  const { Builder, By } = require("selenium-webdriver");
  if (!process.env.DISPLAY) throw new Error("WebKitGTK's MiniBrowser needs an X display (harness/with-desktop)");
  if (!existsSync(driverPath)) throw new Error(`no ${driverPath} (webkit2gtk-driver)`);
  const binary = miniBrowserPath();
  const port = await freePort();
  const home = scratchHome();
  const driver = spawn(driverPath, [`--port=${port}`], { detached: true, stdio: ["ignore", "ignore", "pipe"],
    env: { ...home.env, LANG: posixLocale(locale), LC_ALL: posixLocale(locale) } });
  let said = "";
  driver.stderr.on("data", (data) => { said += data; });
  const ended = new Promise((resolve) => {
    driver.once("exit", resolve);
    driver.once("error", (error) => { said += error.message; resolve(); });
  });
  const close = async () => {
    try { process.kill(-driver.pid, "SIGKILL"); } catch { /* already gone */ }
    await ended;
    home.remove();
  };
  const server = `http://127.0.0.1:${port}`;
  try {
    await poll(async () => driver.exitCode === null && (await fetch(`${server}/status`)).ok,
      `WebKitWebDriver on port ${port}`, kStartDeadline);
  } catch (error) {
    await close();
    throw new Error(`${error.message}: ${said}`);
  }
  const capabilities = { browserName: "MiniBrowser",
    "webkitgtk:browserOptions": { binary, args: ["--automation"] } };
  // A first session tells the browser's version, and that it starts at all.
  let version;
  try {
    const probe = await new Builder().usingServer(server).withCapabilities(capabilities).build();
    version = (await probe.getCapabilities()).get("browserVersion");
    await probe.quit();
  } catch (error) {
    await close();
    throw new Error(`MiniBrowser did not start through WebKitWebDriver: ${error.message} ${said}`);
  }
  return {
    version: `WebKitGTK ${version} (MiniBrowser)`,
    async newPage({ width, height }) {
      const session = await new Builder().usingServer(server).withCapabilities(capabilities).build();
      await session.manage().window().setRect({ width, height });
      return pageOf({
        goto: (url) => session.get(url),
        reload: () => session.navigate().refresh(),
        evaluate: (fn, arg) => session.executeScript(fn, arg),
        click: async (id) => (await session.findElement(By.id(id))).click(),
        type: (text) => session.actions().sendKeys(text).perform(),
        async press(name) {
          const [modifier, pressed] = chord(name);
          const actions = session.actions();
          if (modifier) actions.keyDown(kWebDriverKeys[modifier]);
          actions.sendKeys(kWebDriverKeys[pressed]);
          if (modifier) actions.keyUp(kWebDriverKeys[modifier]);
          await actions.perform();
        },
        // The driver names one element at a time: every shown element with
        // an id is asked for its computed role and name.
        async byRole(ariaRole, name) {
          const role = kImageRoles[ariaRole] ?? ariaRole;
          const ids = await session.executeScript(() => [...document.querySelectorAll("[id]")]
            .filter((e) => e.getClientRects().length > 0).map((e) => e.id));
          const matching = [];
          for (const id of ids) {
            const element = await session.findElement(By.id(id));
            if (await element.getAriaRole() !== role) continue;
            if (name === undefined || await element.getAccessibleName() === name) matching.push(id);
          }
          return matching;
        },
        close: () => session.quit(),
      });
    },
    close,
  };
}
