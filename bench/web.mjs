// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node bench/web.mjs WEB_BUILD MODULES [LOADS]
// Prints the web site's size, raw and compressed, and the time from
// navigation to the window being ready for input (the focus in Text1),
// against a floor: a page with the same 43 controls as static HTML, no
// script, no style sheet. Loads alternate between the two, each in a fresh
// browser context (nothing cached), in Debian's Chromium; medians and
// quartiles; Playwright from MODULES (harness/'s lock file installed
// there). A measurement, not a test.
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium } from "../harness/chromium.mjs";
import { serve } from "../harness/serve-static.mjs";

const [build, modules, loadsText = "20"] = process.argv.slice(2);
if (!build || !modules) {
  console.error("usage: node bench/web.mjs WEB_BUILD MODULES [LOADS]");
  process.exit(2);
}
const loads = Math.max(20, Number(loadsText));
const site = join(build, "site");
const require = createRequire(resolve(modules) + "/");
const { chromium } = require("playwright-core");
const cases = JSON.parse(readFileSync(join(build, "harness/cases.json"), "utf8"));

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
// The page's own files, and the licence texts that travel with them but are
// never loaded.
const isLicence = (file) => /\/(LICENSE\.txt|licenses\/[^/]+)$/.test(file);
for (const [what, wanted] of [["site", (file) => !isLicence(file)], ["licence texts", isLicence]]) {
  let raw = 0;
  let compressed = 0;
  const chosen = files(site).filter(wanted);
  for (const file of chosen) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`${what}: ${chosen.length} files, ${(raw / 1024).toFixed(1)} KiB raw, ` +
    `${(compressed / 1024).toFixed(1)} KiB gzip -9${what === "site" ? " (goal: 64 KiB compressed)" : ""}`);
}

// The floor: the same controls, where they stand, as plain HTML, in the
// page's language.
const floor = mkdtempSync(join(tmpdir(), "wycenix-floor-"));
const language = /<html lang="([^"]*)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];
const px = (twips) => `${twips / 15}px`;
const controls = cases.controls.map((c) => {
  const at = `style="position:absolute;left:${px(c.left)};top:${px(c.top)};width:${px(c.width)};height:${px(c.height)}"`;
  switch (c.kind) {
  case "TextBox": return `<input type="text" id="${c.name}" ${at}${c.name === "Text1" ? " autofocus" : ""}>`;
  case "CheckBox": return `<label ${at}><input type="checkbox" id="${c.name}">${c.caption}</label>`;
  case "Frame": return `<fieldset id="${c.name}" ${at}><legend>${c.caption}</legend></fieldset>`;
  case "Button": return `<button type="button" id="${c.name}" ${at}>${c.caption}</button>`;
  default: return `<div id="${c.name}" ${at}>${c.caption}</div>`;
  }
});
writeFileSync(join(floor, "index.html"), `<!DOCTYPE html><html lang="${language}"><head><meta charset="utf-8">` +
  `<title>${cases.title}</title></head><body><div id="Form1" style="position:relative;width:${px(cases.clientWidthTwips)};height:${px(cases.clientHeightTwips)}">` +
  `${controls.join("")}</div></body></html>`);

const [siteServer, floorServer] = await Promise.all([serve(site), serve(floor)]);
const chromiumRun = await launchChromium(chromium);
const { browser } = chromiumRun;

// Milliseconds from navigation start to Text1 taking the focus, as the page
// itself saw it.
async function readyTime(url) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  const page = await context.newPage();
  await page.addInitScript(() => {
    document.addEventListener("focusin", (event) => {
      if (event.target.id === "Text1" && window.readyAt === undefined) window.readyAt = performance.now();
    }, true);
  });
  await page.goto(url);
  await page.waitForFunction(() => window.readyAt !== undefined, null, { timeout: 10000 });
  const time = await page.evaluate(() => window.readyAt);
  await context.close();
  return time;
}

const urls = { wycenix: `http://127.0.0.1:${siteServer.address().port}/`,
  floor: `http://127.0.0.1:${floorServer.address().port}/` };
const times = { wycenix: [], floor: [] };
await readyTime(urls.wycenix); // the browser's own first start is no page's cost
await readyTime(urls.floor);
for (let i = 0; i < loads; ++i) {
  for (const name of i % 2 ? ["floor", "wycenix"] : ["wycenix", "floor"])
    times[name].push(await readyTime(urls[name]));
}

const quantile = (sorted, q) => {
  const at = (sorted.length - 1) * q;
  return sorted[Math.floor(at)] + (sorted[Math.ceil(at)] - sorted[Math.floor(at)]) * (at - Math.floor(at));
};
const medians = {};
for (const [name, list] of Object.entries(times)) {
  const sorted = [...list].sort((a, b) => a - b);
  medians[name] = quantile(sorted, 0.5);
  console.log(`${name.padEnd(8)} ready for input: median ${quantile(sorted, 0.5).toFixed(1)} ms, ` +
    `quartiles ${quantile(sorted, 0.25).toFixed(1)}–${quantile(sorted, 0.75).toFixed(1)} ms (${list.length} loads)`);
}
console.log(`ratio of medians: ${(medians.wycenix / medians.floor).toFixed(2)} (goal: 1.10 or less)`);

await chromiumRun.close();
for (const server of [siteServer, floorServer]) {
  server.closeAllConnections();
  server.close();
}
rmSync(floor, { recursive: true, force: true });
