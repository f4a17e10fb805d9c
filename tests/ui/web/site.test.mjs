// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The web site as a site, in Debian's Chromium driven by Playwright:
// accessible by axe-core's rules, installable, offline, under its own
// security policy, from a host's sub-folder, built the same on any machine,
// updated without mixing two builds, and at home on an origin shared with
// other sites. No console message may appear from load to use.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  appendFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { describe, test } from "node:test";
import { serve } from "../../../harness/serve-static.mjs";
import {
  browser, cases, closePage, kConsole, kManifest, kSmallestIcon, kWasm, optionValue, openPage, ready, reloadAndCompute,
  resolveModule, sitegen, stop, until, url, watch, withBrowser, workerInCharge,
} from "./page.mjs";

withBrowser();

describe("accessibility", () => {
  // axe-core with the WCAG 2.0, 2.1 and 2.2 A and AA rules, at the desktop's
  // width, the window's own, and two phones', in both colour schemes. Like any
  // script put into the page, it needs the page's own policy set aside.
  const axe = resolveModule("axe-core/axe.min.js");
  const tags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"];
  for (const width of [1280, 532, 360, 320]) {
    for (const colorScheme of ["light", "dark"]) {
      test(`axe-core finds no violation at ${width} px, ${colorScheme}`, async () => {
        const context = await browser.newContext({
          locale: "pl-PL", colorScheme, viewport: { width, height: 800 }, bypassCSP: true,
        });
        const page = await context.newPage();
        watch(page);
        await page.goto(url);
        await ready(page);
        await page.addScriptTag({ path: axe });
        const violations = await page.evaluate(async (values) => {
          const result = await globalThis.axe.run(document, { runOnly: { type: "tag", values } });
          return result.violations.map((v) => ({ rule: v.id, where: v.nodes.map((n) => n.target.join(" ")) }));
        }, tags);
        assert.deepEqual(violations, []);
        await closePage(page);
      });
    }
  }
});

describe("installable", () => {
  test("the manifest makes the site installable as an app", async () => {
    const page = await openPage();
    const session = await page.context().newCDPSession(page);
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    // A test's browser context is a private window, where nothing installs;
    // every other reason would be the site's.
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
    const manifest = await (await page.request.get(new URL(kManifest, url).href)).json();
    assert.equal(manifest.name, cases.title);
    assert.equal(manifest.display, "standalone");
    await closePage(page);
  });
});

describe("offline", () => {
  test("once loaded, the site reloads and computes with the server gone", async () => {
    const own = await serve(process.env.WYCENIX_SITE);
    const ownUrl = `http://127.0.0.1:${own.address().port}/`;
    const context = await browser.newContext({ locale: "pl-PL" });
    const page = await context.newPage();
    watch(page);
    await page.goto(ownUrl);
    await ready(page);
    await workerInCharge(page);
    await stop(own);
    await reloadAndCompute(page);
    await closePage(page);
  });
});

describe("the site on a host", () => {
  // The page's policy forbids every script but the site's own files, and
  // every style sheet but its own: one of each put into the page as it is
  // served does not take effect, and the browser says why of each.
  test("the security policy is in force: an inline script does not run, an inline style sheet does not apply",
    async () => {
      const context = await browser.newContext({ locale: "pl-PL" });
      const page = await context.newPage();
      watch(page);
      await page.route(url, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace("</head>",
          "<script>window.injected = true;</script><style>:root { --injected: 1; }</style></head>");
        await route.fulfill({ response, body });
      });
      await page.goto(url);
      await ready(page);
      assert.equal(await page.evaluate(() => window.injected), undefined, "the inline script ran");
      assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--injected")),
        "", "the inline style sheet applied");
      // The page's own sheet, admitted by its digest, did.
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).margin), "0px");
      await context.close();
      const messages = kConsole.get(page);
      assert.equal(messages.length, 2, JSON.stringify(messages));
      for (const message of messages) assert.match(message, /Content Security Policy/);
    });

  // As project pages on common static hosts are: https://example.org/tools/wycenix/.
  test("from a sub-folder of a host, the site installs its worker there and works offline", async () => {
    const root = mkdtempSync(join(tmpdir(), "wycenix-host-"));
    mkdirSync(join(root, "tools"));
    symlinkSync(process.env.WYCENIX_SITE, join(root, "tools", "wycenix"));
    const host = await serve(root);
    const siteUrl = `http://127.0.0.1:${host.address().port}/tools/wycenix/`;
    const context = await browser.newContext({ locale: "pl-PL" });
    const page = await context.newPage();
    watch(page);
    try {
      await page.goto(siteUrl);
      await ready(page);
      await workerInCharge(page);
      const scope = await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope);
      assert.equal(scope, siteUrl);
      await stop(host);
      await reloadAndCompute(page);
      await closePage(page);
    } finally {
      host.close();
      rmSync(root, { recursive: true, force: true });
    }
  });
});

// A second build of the site made from the first by sitegen itself, as the
// build makes it, with rules, a module or a file of its own.
const buildName = (site) => /^const BUILD = "(.*)";$/m.exec(readFileSync(join(site, optionValue("--worker")), "utf8"))[1];
// The cache a build keeps at a folder's address: the worker names its caches
// by its scope.
const cacheName = (site, scope) => `wycenix ${scope} ${buildName(site)}`;
function rebuild(from, to, { theme = "", change = () => {}, env = process.env } = {}) {
  cpSync(from, to, { recursive: true });
  change(to);
  const style = join(to, "..", `${basename(to)}-style.css`);
  writeFileSync(style, readFileSync(optionValue("--style"), "utf8") + theme);
  const options = sitegen.options.map((option, i) => (sitegen.options[i - 1] === "--style" ? style : option));
  execFileSync(sitegen.tool, [...options, to, ...sitegen.files], { env });
  return to;
}
// Every file of a folder, by its path inside it, with its bytes.
function filesOf(dir) {
  return Object.fromEntries(readdirSync(dir, { recursive: true })
    .filter((path) => statSync(join(dir, path)).isFile())
    .sort()
    .map((path) => [path, readFileSync(join(dir, path)).toString("base64")]));
}
// A WebAssembly custom section at the end of the module: the module still
// loads, and its bytes are another build's.
function markModule(site, mark) {
  const name = Buffer.from("wycenix-build");
  const section = Buffer.concat([Buffer.from([0, name.length + 1 + mark.length, name.length]), name, Buffer.from(mark)]);
  appendFileSync(join(site, kWasm), section);
}

// The site a builder's machine writes is the same wherever it is built: a
// Polish one writes "8,25" where it prints a number in its own way, which no
// browser reads as a size.
describe("the build", () => {
  test("a Polish machine in another time zone, with another home, builds the same site, byte for byte", () => {
    const work = mkdtempSync(join(tmpdir(), "wycenix-locales-"));
    const machine = (locale, timeZone) => {
      const home = join(work, `home-${locale}`);
      mkdirSync(home);
      return { ...process.env, LC_ALL: locale, LANG: locale, LANGUAGE: "", TZ: timeZone, HOME: home };
    };
    try {
      const polish = machine("pl_PL.UTF-8", "Pacific/Chatham");
      assert.equal(execFileSync("locale", ["decimal_point"], { env: polish, encoding: "utf8" }).trim(), ",",
        "this machine has no Polish locale to build under");
      const c = rebuild(process.env.WYCENIX_SITE, join(work, "c"), { env: machine("C.UTF-8", "UTC") });
      const pl = rebuild(process.env.WYCENIX_SITE, join(work, "pl"), { env: polish });
      assert.deepEqual(filesOf(pl), filesOf(c));
      assert.match(readFileSync(join(pl, optionValue("--page")), "utf8"), /font-size: 8\.25pt/);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
});

describe("updates", () => {
  test("the cache's name covers every file: a build that differs in the module or an icon alone gets a new one",
    () => {
      const work = mkdtempSync(join(tmpdir(), "wycenix-builds-"));
      try {
        const site = process.env.WYCENIX_SITE;
        const same = rebuild(site, join(work, "same"));
        const module = rebuild(site, join(work, "module"), { change: (to) => markModule(to, "B") });
        const icon = rebuild(site, join(work, "icon"), {
          change: (to) => appendFileSync(join(to, kSmallestIcon), Buffer.from([0])),
        });
        assert.equal(buildName(same), buildName(site), "the same files gave another name");
        assert.notEqual(buildName(module), buildName(site), "a new module kept the name");
        assert.notEqual(buildName(icon), buildName(site), "a new icon kept the name");
      } finally {
        rmSync(work, { recursive: true, force: true });
      }
    });

  // A host whose HTTP cache keeps every file a day: the new worker must still
  // take build B's module, never A's beside B's page.
  test("an update never mixes two builds: after build B is served, every file the page uses is B's, offline too",
    async () => {
      const work = mkdtempSync(join(tmpdir(), "wycenix-update-"));
      const a = process.env.WYCENIX_SITE;
      const b = rebuild(a, join(work, "b"), {
        theme: ':root { --build: "B"; }\n',
        change: (to) => {
          appendFileSync(join(to, optionValue("--module")), '\nself.wycenixBuild = "B";\n');
          markModule(to, "B");
        },
      });
      const served = join(work, "served");
      symlinkSync(a, served);
      const host = await serve(served, 0, { "Cache-Control": "public, max-age=86400" });
      const hostUrl = `http://127.0.0.1:${host.address().port}/`;
      const context = await browser.newContext({ locale: "pl-PL" });
      const page = await context.newPage();
      watch(page);
      const cacheNames = () => page.evaluate(() => caches.keys());
      try {
        await page.goto(hostUrl);
        await ready(page);
        await workerInCharge(page);
        assert.deepEqual(await cacheNames(), [cacheName(a, hostUrl)]);

        rmSync(served);
        symlinkSync(b, served);
        await page.reload();
        await ready(page);
        // B's worker installs and takes over once the page has asked for it;
        // then A's files are gone.
        assert.ok(await until(async () => {
          const names = await cacheNames();
          return names.length === 1 && names[0] === cacheName(b, hostUrl);
        }), "build B's worker never took over");
        const build = async () => page.evaluate(async (wasm) => ({
          script: self.wycenixBuild ?? "A",
          style: getComputedStyle(document.documentElement).getPropertyValue("--build").trim(),
          module: (await (await globalThis.caches.match(wasm)).arrayBuffer()).byteLength,
        }), kWasm);
        const wanted = { script: "B", style: '"B"', module: statSync(join(b, kWasm)).size };
        await page.reload();
        await ready(page);
        assert.deepEqual(await build(), wanted);

        await stop(host);
        await reloadAndCompute(page);
        assert.deepEqual(await build(), wanted);
        await closePage(page);
      } finally {
        host.close();
        rmSync(work, { recursive: true, force: true });
      }
    });

  // Builds from before caches were named by scope left "wycenix-" and sixteen
  // hex digits behind, which nothing since would delete. One holds this
  // copy's addresses with an old build's bytes, the other a copy's nested
  // below it (/site/b/), which is that copy's to delete.
  test("a cache of the earlier naming goes when it holds this copy's files alone, and is never served", async () => {
    const work = mkdtempSync(join(tmpdir(), "wycenix-earlier-"));
    const root = join(work, "root");
    mkdirSync(join(root, "other"), { recursive: true });
    writeFileSync(join(root, "other", "index.html"), "<!DOCTYPE html><title>Another app</title>\n");
    symlinkSync(process.env.WYCENIX_SITE, join(root, "site"));
    const host = await serve(root);
    const origin = `http://127.0.0.1:${host.address().port}/`;
    const siteUrl = `${origin}site/`;
    const context = await browser.newContext({ locale: "pl-PL" });
    const other = await context.newPage();
    const cacheNames = () => other.evaluate(() => caches.keys());
    const [ours, nested] = ["wycenix-0123456789abcdef", "wycenix-fedcba9876543210"];
    try {
      await other.goto(`${origin}other/`);
      await other.evaluate(async ({ ours, nested, siteUrl, wasm }) => {
        const old = await caches.open(ours);
        for (const file of ["", "index.html", wasm, "icons/wycenix-1.png"])
          await old.put(new URL(file, siteUrl).href, new Response("an old build's bytes"));
        await (await caches.open(nested)).put(new URL("b/index.html", siteUrl).href, new Response("b's page"));
      }, { ours, nested, siteUrl, wasm: kWasm });

      const page = await context.newPage();
      watch(page);
      await page.goto(siteUrl);
      await ready(page);
      await workerInCharge(page);
      assert.ok(await until(async () => !(await cacheNames()).includes(ours)), "the earlier cache of this copy stayed");
      assert.ok((await cacheNames()).includes(nested), "the nested copy's earlier cache went");
      await stop(host);
      await reloadAndCompute(page);
      const served = await page.evaluate(async (wasm) => ({
        page: document.documentElement.outerHTML.includes("an old build's bytes"),
        module: (await (await fetch(wasm)).arrayBuffer()).byteLength,
      }), kWasm);
      assert.deepEqual(served, { page: false, module: statSync(join(process.env.WYCENIX_SITE, kWasm)).size });
      await closePage(page);
    } finally {
      await context.close();
      host.close();
      rmSync(work, { recursive: true, force: true });
    }
  });
});

// A static host serves many sites from one origin, whose caches they all
// share: another web app that keeps data offline (some at Wycenix's own
// addresses), and Wycenix three times, three builds in three folders, one of
// them nested in another's (/a/b/).
describe("an origin shared with other sites", () => {
  test("opening each copy keeps the other app's cache and the other copies' offline sites", async () => {
    const work = mkdtempSync(join(tmpdir(), "wycenix-shared-"));
    const a = process.env.WYCENIX_SITE;
    const b = rebuild(a, join(work, "b"), { change: (to) => markModule(to, "B") });
    const c = rebuild(a, join(work, "c"), { change: (to) => markModule(to, "Nested C") });
    const root = join(work, "root");
    mkdirSync(join(root, "other"), { recursive: true });
    writeFileSync(join(root, "other", "index.html"), "<!DOCTYPE html><title>Another app</title>\n");
    cpSync(a, join(root, "a"), { recursive: true });
    symlinkSync(c, join(root, "a", "b"));
    symlinkSync(b, join(root, "b"));
    const host = await serve(root);
    const origin = `http://127.0.0.1:${host.address().port}/`;
    const copies = [[`${origin}a/`, a], [`${origin}b/`, b], [`${origin}a/b/`, c]];
    const context = await browser.newContext({ locale: "pl-PL" });
    const other = await context.newPage();
    const cacheNames = () => other.evaluate(() => caches.keys());
    try {
      // The other app keeps, under a name of its own, other bytes at the
      // copies' own addresses: a worker that looked over the whole origin
      // would serve them.
      await other.goto(`${origin}other/`);
      await other.evaluate(async ({ addresses }) => {
        const cache = await caches.open("other-app");
        await cache.put("/other/data", new Response("kept"));
        for (const address of addresses) await cache.put(address, new Response("another app's bytes"));
      }, { addresses: copies.flatMap(([siteUrl]) => ["", "index.html", "wycenix.js", kWasm]
        .map((file) => new URL(file, siteUrl).href)) });
      const pages = [];
      for (const [siteUrl] of copies) {
        const page = await context.newPage();
        watch(page);
        await page.goto(siteUrl);
        await ready(page);
        await workerInCharge(page);
        pages.push(page);
      }
      // One cache for each copy beside the other app's.
      assert.equal((await cacheNames()).length, 1 + copies.length, (await cacheNames()).join(", "));
      assert.equal(await other.evaluate(async () => (await (await caches.open("other-app")).match("/other/data"))?.text()),
        "kept", "the other app's data");

      // Each copy from its own cache, the nested one's and the one around it
      // each their own, once every copy's worker has started.
      await stop(host);
      for (const [page, [, site]] of pages.map((page, i) => [page, copies[i]])) {
        await reloadAndCompute(page);
        const served = await page.evaluate(async (wasm) => ({
          page: document.documentElement.outerHTML.includes("another app's bytes"),
          module: (await (await fetch(wasm)).arrayBuffer()).byteLength,
        }), kWasm);
        assert.deepEqual(served, { page: false, module: statSync(join(site, kWasm)).size },
          `${page.url()} was served another copy's or app's files`);
      }
      await context.close();
      for (const page of pages) assert.deepEqual(kConsole.get(page), [], `console messages of ${page.url()}`);
    } finally {
      await context.close();
      host.close();
      rmSync(work, { recursive: true, force: true });
    }
  });
});
