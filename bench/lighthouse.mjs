// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node bench/lighthouse.mjs WEB_BUILD MODULES [RUNS]
// Lighthouse (pinned in bench/lighthouse/package-lock.json, installed into
// MODULES) over the built site, served compressed as a static host serves
// it, in Debian's Chromium: the performance, accessibility, best-practices
// and SEO scores of the mobile and the desktop preset, each the median of
// RUNS runs (3 unless said). A measurement, not a test.
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromiumArgs, chromiumPath } from "../harness/engines/chromium.mjs";
import { scratchHome } from "../harness/scratch-home.mjs";
import { serve } from "../harness/serve-static.mjs";

const [build, modules, runsText = "3"] = process.argv.slice(2);
if (!build || !modules) {
  console.error("usage: node bench/lighthouse.mjs WEB_BUILD MODULES [RUNS]");
  process.exit(2);
}
const runs = Math.max(1, Number(runsText));
const require = createRequire(resolve(modules) + "/");
const load = async (name, file) => import(pathToFileURL(join(require.resolve(`${name}/package.json`), "..", file)).href);
const { default: lighthouse } = await load("lighthouse", "core/index.js");
const { default: desktopConfig } = await load("lighthouse", "core/config/desktop-config.js");
const chromeLauncher = await load("chrome-launcher", "dist/index.js");

const server = await serve(join(build, "site"), 0, { "Cache-Control": "public, max-age=31536000" }, { compress: true });
const url = `http://127.0.0.1:${server.address().port}/`;
const home = scratchHome();
const chrome = await chromeLauncher.launch({
  chromePath: chromiumPath,
  chromeFlags: ["--headless=new", ...chromiumArgs],
  envVars: home.env,
});
const categories = ["performance", "accessibility", "best-practices", "seo"];
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
try {
  for (const [preset, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
    const scores = Object.fromEntries(categories.map((c) => [c, []]));
    const details = [];
    for (let run = 0; run < runs; ++run) {
      const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error",
        onlyCategories: categories }, config);
      for (const c of categories) scores[c].push(Math.round(result.lhr.categories[c].score * 100));
      const audits = result.lhr.audits;
      details.push(["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
        "cumulative-layout-shift"].map((id) => `${id} ${audits[id].displayValue}`).join(", ") +
        // What the blocking time is made of: each task of 50 ms or more, on
        // the profile's slowed processor, by the file whose work it was.
        `; long tasks: ${(audits["long-tasks"]?.details?.items ?? []).map((task) =>
          `${task.url.replace(url, "") || "(page)"} ${Math.round(task.duration)} ms at ${Math.round(task.startTime)} ms`)
          .join(", ") || "none"}`);
    }
    console.log(`${preset.padEnd(7)} ${categories.map((c) => `${c} ${median(scores[c])}`).join(", ")} ` +
      `(median of ${runs}; each run: ${categories.map((c) => scores[c].join("/")).join(", ")})`);
    for (const line of details) console.log(`        ${line}`);
  }
} finally {
  await chrome.kill();
  home.remove();
  server.closeAllConnections();
  server.close();
}
