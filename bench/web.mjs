// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node bench/web.mjs WEB_BUILD MODULES [LOADS]
// Prints the web site's size, raw and compressed, and for each load two
// points: the window ready for input (the focus in Text1; the page keeps a
// click made before its module has come, and the module carries it out) and,
// on the site, the module in charge (it has taken those clicks over, its
// commands run at once). For each, two measures from navigation: the wall
// time, and the work of the page's main thread, the sum of its tasks up to
// that point in the browser's own trace, which wanders far less on a busy
// machine. Two floors: the built page with its script and module left out
// (the same markup, sheet, icons and manifest: what the page costs without
// the program, so the ratio against it is the program's own cost), and the
// same controls as bare static HTML. Loads take turns among the three,
// each in a fresh browser context (nothing cached), in Debian's Chromium;
// medians and quartiles; Playwright from MODULES (harness/'s lock file
// installed there).
// A measurement, not a test.
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium } from "../harness/engines/chromium.mjs";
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
const px = (twips) => `${twips / cases.twipsPerPixel}px`;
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

// The page without its program: the built site, its module loader taken
// out of the page.
const scriptless = mkdtempSync(join(tmpdir(), "wycenix-scriptless-"));
cpSync(site, scriptless, { recursive: true });
const built = readFileSync(join(site, "index.html"), "utf8");
const withoutLoader = built.replace(/<script>[^<]*<\/script>/g, "");
if (withoutLoader === built) throw new Error("the built page has no inline module loader to leave out");
writeFileSync(join(scriptless, "index.html"), withoutLoader);

const [siteServer, scriptlessServer, floorServer] = await Promise.all([serve(site), serve(scriptless), serve(floor)]);
const chromiumRun = await launchChromium(chromium);
const { browser } = chromiumRun;

// The main thread's work in a trace of one load, in milliseconds, from
// navigation to each of the page's marks: the time its top-level tasks ran
// within that span. The marks are made on the main thread, which names it.
function workTo(trace, marks) {
  const events = JSON.parse(trace.toString()).traceEvents;
  const first = events.find((e) => e.name === marks[0]);
  const onMain = (e) => e.pid === first.pid && e.tid === first.tid;
  const from = events.find((e) => onMain(e) && e.name === "navigationStart").ts;
  const tasks = events.filter((e) => onMain(e) && e.ph === "X" && e.name === "ThreadControllerImpl::RunTask");
  return marks.map((name) => {
    const to = events.find((e) => onMain(e) && e.name === name).ts;
    return tasks.reduce((sum, t) => sum + Math.max(0, Math.min(t.ts + t.dur, to) - Math.max(t.ts, from)), 0) / 1000;
  });
}

// One load: milliseconds from navigation start to ready for input and, where
// the page has its loader, to the module in charge, as the page itself saw
// them, and the main thread's work up to each. The page marks both itself
// (no poll that would add work of its own): the focus reaching Text1, and
// the module asking the loader for the clicks it kept.
async function load(url) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  const tab = await context.newPage();
  await tab.addInitScript(() => {
    const at = {};
    let done;
    window.wycenixMarks = new Promise((resolve) => { done = resolve; });
    const mark = (name) => {
      performance.mark(name);
      at[name] = performance.now();
      if (at.ready !== undefined && (at.charge !== undefined || document.scripts.length === 0)) done(at);
    };
    document.addEventListener("focusin", (event) => { if (event.target.id === "Text1") mark("ready"); }, true);
    let take;
    Object.defineProperty(window, "wycenixEarlyClicks", {
      configurable: true,
      get: () => take && (() => { const clicks = take(); mark("charge"); return clicks; }),
      set: (value) => { take = value; },
    });
  });
  await browser.startTracing(tab, { categories: ["toplevel", "blink.user_timing", "devtools.timeline"] });
  await tab.goto(url);
  const at = await tab.evaluate(() => window.wycenixMarks);
  const marks = Object.keys(at);
  const work = workTo(await browser.stopTracing(), marks);
  await context.close();
  return Object.fromEntries(marks.flatMap((name, i) => [[`${name} time`, at[name]], [`${name} work`, work[i]]]));
}

const urls = { wycenix: `http://127.0.0.1:${siteServer.address().port}/`,
  "no script": `http://127.0.0.1:${scriptlessServer.address().port}/`,
  "bare HTML": `http://127.0.0.1:${floorServer.address().port}/` };
const names = Object.keys(urls);
const loaded = Object.fromEntries(names.map((name) => [name, []]));
for (const name of names) await load(urls[name]); // the browser's own first start is no page's cost
for (let i = 0; i < loads; ++i) {
  for (let j = 0; j < names.length; ++j) {
    const name = names[(i + j) % names.length];
    loaded[name].push(await load(urls[name]));
  }
}

const quantile = (sorted, q) => {
  const at = (sorted.length - 1) * q;
  return sorted[Math.floor(at)] + (sorted[Math.ceil(at)] - sorted[Math.floor(at)]) * (at - Math.floor(at));
};
const statistics = (name, measure) => {
  const sorted = loaded[name].map((one) => one[measure]).sort((a, b) => a - b);
  return [0.25, 0.5, 0.75].map((q) => quantile(sorted, q));
};
for (const [measure, what] of [["ready time", "ready for input"], ["ready work", "main thread's work to ready for input"],
  ["charge time", "the module in charge"], ["charge work", "main thread's work to the module in charge"]]) {
  const shown = names.filter((name) => loaded[name][0][measure] !== undefined);
  console.log(`${what} (ms; median, quartiles, ${loads} loads each):`);
  for (const name of shown) {
    const [q1, median, q3] = statistics(name, measure);
    console.log(`  ${name.padEnd(10)} ${median.toFixed(1).padStart(7)}  [${q1.toFixed(1)}–${q3.toFixed(1)}]` +
      `  ±${(100 * (q3 - q1) / 2 / median).toFixed(1)} %`);
  }
  // Against each floor's own readiness: what the program adds before the
  // window takes input, and before its commands run at once.
  const floorMeasure = measure.replace("charge", "ready");
  for (const floor of ["no script", "bare HTML"]) {
    console.log(`  wycenix / ${floor}: ${(statistics("wycenix", measure)[1] / statistics(floor, floorMeasure)[1]).toFixed(3)}` +
      (floor === "no script" && measure === "ready work" ? " (goal: 1.05 or less, the program's own cost)" : ""));
  }
}

await chromiumRun.close();
for (const server of [siteServer, scriptlessServer, floorServer]) {
  server.closeAllConnections();
  server.close();
}
for (const folder of [floor, scriptless]) rmSync(folder, { recursive: true, force: true });
