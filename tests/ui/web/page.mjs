// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What the page's test files share: the build's site and cases, one
// Chromium and one server for the whole file, and pages held to a silent
// console.
//
// WYCENIX_SITE: the built site; WYCENIX_WEB_CASES: the cases as JSON;
// WYCENIX_WEB_MODULES: the folder holding node_modules/playwright-core;
// WYCENIX_SITEGEN: the build's site writer as the build runs it (JSON: the
// tool, its options, the site's files), for second builds of the site.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before } from "node:test";
import { launchChromium } from "../../../harness/engines/chromium.mjs";
import { firstBoxFocused, moduleInCharge, windowReady } from "../../../harness/engines/pagestates.mjs";
import { poll, watchConsole } from "../../../harness/engines/shared.mjs";
import { serve } from "../../../harness/serve-static.mjs";

const require = createRequire(`${process.env.WYCENIX_WEB_MODULES}/`);
const { chromium } = require("playwright-core");
export const cases = JSON.parse(readFileSync(process.env.WYCENIX_WEB_CASES, "utf8"));
// How the build ran the page writer (app/site.cmake): the site's file names,
// as the build named them, and what the update tests run again.
export const sitegen = JSON.parse(readFileSync(process.env.WYCENIX_SITEGEN, "utf8"));
export const optionValue = (name) => sitegen.options[sitegen.options.indexOf(name) + 1];
export const kManifest = optionValue("--manifest");
export const kWasm = sitegen.files.find((file) => file.endsWith(".wasm"));
export const kSmallestIcon = optionValue("--icon").split("=")[1];
export const kDeadline = 10000;
// A package of the test's own lock file (axe-core, say), by its path.
export const resolveModule = (name) => require.resolve(name);

let server;
let chromiumRun;
// The file's browser, and its site's address on the server, once started.
export let browser;
export let url;

// Starts the site's server and Chromium before the calling file's tests, and
// ends both after them.
export function withBrowser() {
  before(async () => {
    server = await serve(process.env.WYCENIX_SITE);
    url = `http://127.0.0.1:${server.address().port}/`;
    chromiumRun = await launchChromium(chromium);
    browser = chromiumRun.browser;
  });

  after(async () => {
    await chromiumRun?.close();
    server?.closeAllConnections();
    server?.close();
  });
}

// Polls an asynchronous condition until it holds, or the deadline passes
// (waitForFunction would take a promise for a truthy answer): true when it
// held, false when it did not in time.
export const until = (condition) => poll(condition, "a condition", kDeadline).then(() => true, () => false);

// A fresh page in its own context, every console message and page error
// recorded, nothing loaded yet.
export async function newPage({ locale = "pl-PL", colorScheme = "light", forcedColors = "none", viewport,
  javaScriptEnabled = true } = {}) {
  const context = await browser.newContext({ locale, colorScheme, forcedColors, javaScriptEnabled,
    viewport: viewport ?? { width: 800, height: 600 } });
  const page = await context.newPage();
  watch(page);
  return page;
}

// A fresh page (newPage's options), the window ready for input (the focus
// in Text1).
export async function openPage(options) {
  const page = await newPage(options);
  await page.goto(url);
  await ready(page);
  return page;
}

// Every console error or warning and every page error of the page, kept
// with it; closePage holds each page to having none.
export const kConsole = new WeakMap();
export function watch(page) {
  kConsole.set(page, watchConsole(page, "warning"));
}

export const ready = (page) => windowReady(page, kDeadline);
export const focused = (page) => firstBoxFocused(page, kDeadline);
export const inCharge = (page) => moduleInCharge(page, kDeadline);

// Closes the page's context, then fails if the page said anything on its
// console from load to close.
export async function closePage(page) {
  await page.context().close();
  assert.deepEqual(kConsole.get(page), [], `console messages of ${page.url()}`);
}

// The page's own service worker has stored the site and is in charge of the
// page: it claims it once active. In a copy nested in another's folder
// (/a/b/ in /a/), the outer copy's worker is in charge until then.
export const workerInCharge = (page) =>
  page.waitForFunction(() => navigator.serviceWorker.controller?.scriptURL.startsWith(new URL(".", location.href).href),
    null, { timeout: kDeadline });

// A server and every connection it holds, gone.
export async function stop(server) {
  server.closeAllConnections();
  await new Promise((closed) => server.close(closed));
}

export const value = (page, id) => page.inputValue(`#${id}`);

// Reloads the page, and "Oblicz" with 100 in Text1 gives 78 and 100.
export async function reloadAndCompute(page) {
  await page.reload();
  await ready(page);
  await page.keyboard.type("100");
  await page.click("#Command1");
  assert.equal(await value(page, "Text16"), "78");
  assert.equal(await value(page, "Text17"), "100");
}
