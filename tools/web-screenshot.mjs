// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node tools/web-screenshot.mjs WEB_BUILD MODULES
// The site as a phone shows it, for a look at the narrow layout: the whole
// page, a few prices typed and "Oblicz" pressed, in Debian's Chromium with a
// touch screen at twice its pixels, through Playwright from MODULES (see
// make web-screenshot). Writes WEB_BUILD/phone-WIDTH-SCHEME.png.
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { launchChromium } from "../harness/engines/chromium.mjs";
import { windowReady } from "../harness/engines/pagestates.mjs";
import { serve } from "../harness/serve-static.mjs";

const [build, modules] = process.argv.slice(2);
if (!build || !modules) {
  console.error("usage: node tools/web-screenshot.mjs WEB_BUILD MODULES");
  process.exit(2);
}
const require = createRequire(resolve(modules) + "/");
const { chromium } = require("playwright-core");

const kShots = [
  { width: 360, colorScheme: "light" },
  { width: 320, colorScheme: "dark" },
];
const kPrices = { Text1: "1499.99", Text2: "389", Text6: "259.5" };

const server = await serve(join(build, "site"));
const chromiumRun = await launchChromium(chromium);
try {
  const { browser } = chromiumRun;
  for (const { width, colorScheme } of kShots) {
    const context = await browser.newContext({
      locale: "pl-PL", colorScheme, viewport: { width, height: 740 }, deviceScaleFactor: 2, isMobile: true,
      hasTouch: true, serviceWorkers: "block",
    });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await windowReady(page, 10000);
    for (const [box, price] of Object.entries(kPrices))
      await page.fill(`#${box}`, price);
    await page.tap("#Command1");
    await page.waitForFunction(() => document.getElementById("Text17").value !== "", null, { timeout: 10000 });
    const file = join(build, `phone-${width}-${colorScheme}.png`);
    await page.screenshot({ path: file, fullPage: true });
    console.log(`Wrote ${file}`);
    await context.close();
  }
} finally {
  await chromiumRun.close();
  server.closeAllConnections();
  server.close();
}
