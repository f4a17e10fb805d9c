// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The web page's window where only Chromium, through Playwright, can put it:
// languages that are no language tag, a module held back, missing or broken,
// JavaScript off, and light, dark and forced colours. The window cases in
// every engine are window.test.mjs's; the site as a site, site.test.mjs's;
// what these share, page.mjs's. No console message may appear from load to
// use.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { cases, closePage, focused, inCharge, kDeadline, kWasm, newPage, openPage, until, url, value, withBrowser }
  from "./page.mjs";

withBrowser();

const localised = (net, separator) => net.replace(",", separator);

// WCAG 2 relative luminance and contrast, as the program's rule has them.
function luminance([r, g, b]) {
  const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
function contrast(a, b) {
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// Every element that shows text, with its colour and the colour really
// behind it (the nearest background that is not transparent).
function textColours(page) {
  return page.evaluate(() => {
    const rgb = (css) => css.match(/[\d.]+/g).slice(0, 4).map(Number);
    const behind = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = rgb(getComputedStyle(e).backgroundColor);
        if (colour.length < 4 || colour[3] > 0) return colour.slice(0, 3);
      }
      return [255, 255, 255];
    };
    const shown = [...document.querySelectorAll("#Form1 *, #Message *")].filter((e) =>
      [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) ||
      (e.tagName === "INPUT" && e.type === "text"));
    return shown.map((e) => ({ id: e.id || e.parentElement.id, colour: rgb(getComputedStyle(e).color).slice(0, 3),
      background: behind(e) }));
  });
}

// What the browser says the user's languages are, in place of the context's.
describe("a browser's languages that Intl refuses", () => {
  const [fraction] = cases.compute.filter((c) => c.net.includes(","));
  const rows = [
    { name: "WebKitGTK's C locale: the point", languages: ["C"], separator: "." },
    { name: "the first language tag after one that is none", languages: ["C", "pl-PL", "en-US"], separator: "," },
    { name: "a locale's name, not a tag: the point", languages: ["pl_PL.UTF-8"], separator: "." },
  ];
  for (const c of rows) {
    test(c.name, async () => {
      const page = await newPage({ locale: "en-US" });
      await page.addInitScript((languages) => {
        Object.defineProperty(Navigator.prototype, "languages", { get: () => languages });
        Object.defineProperty(Navigator.prototype, "language", { get: () => languages[0] });
      }, c.languages);
      await page.goto(url);
      await inCharge(page);
      for (const [row, price] of fraction.prices.entries()) if (price) await page.fill(`#Text${row + 1}`, price);
      await page.setChecked("#Check1", fraction.netPrices);
      await page.click("#Command1");
      assert.equal(await value(page, "Text16"), localised(fraction.net, c.separator));
      assert.equal(await value(page, "Text17"), fraction.gross);
      await closePage(page);
    });
  }
});

describe("before the module has come", () => {
  // The page with its module held back until release(): the window is up
  // and takes input, its buttons not wired yet.
  async function openHeld() {
    const page = await newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route("**/wycenix.js", async (route) => { await held; await route.continue(); });
    // Not to the load event: the module's script, once asked for, holds it.
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await focused(page);
    return { page, release };
  }

  const [box] = cases.messages;
  // What the user does with 100 in Text1 (a button's id to click it, or
  // Enter on it), then what the window shows once the module has come.
  const rows = [
    { name: "Oblicz is carried out", acts: [["click", "Command1"]], net: "78", gross: "100" },
    { name: "clicks are carried out in order", acts: [["click", "Command1"], ["click", "Command2"]], text1: "" },
    { name: "a message box stops the clicks after it", acts: [["click", box.button], ["click", "Command1"]],
      title: box.title },
    { name: "Enter presses no button", acts: [["Enter", "Command1"]] },
  ];
  for (const c of rows) {
    test(c.name, async () => {
      const { page, release } = await openHeld();
      await page.keyboard.type("100");
      for (const [act, id] of c.acts) {
        if (act === "click") {
          await page.click(`#${id}`);
        } else {
          await page.focus(`#${id}`);
          await page.keyboard.press(act);
        }
      }
      assert.equal(await page.evaluate(() => "wycenixEarlyClicks" in window), true, "the module came too soon");
      assert.equal(await value(page, "Text16"), "");
      release();
      await inCharge(page);
      assert.equal(await value(page, "Text1"), c.text1 ?? "100");
      assert.equal(await value(page, "Text16"), c.net ?? "");
      assert.equal(await value(page, "Text17"), c.gross ?? "");
      assert.equal(await page.evaluate(() => document.getElementById("Message").open), c.title !== undefined);
      if (c.title) assert.equal(await page.locator("#MessageTitle").textContent(), c.title);
      await closePage(page);
    });
  }
});

describe("when the module cannot run", () => {
  const notRunning = cases.notRunning;
  // Reads the message box as a user sees it, then closes it with OK.
  async function seenAndClosed(page) {
    assert.ok(await until(() => page.evaluate(() => document.getElementById("Message").open)),
      "no message box said that the calculator does not run");
    assert.equal(await page.locator("#MessageTitle").textContent(), notRunning.title);
    assert.equal(await page.locator("#MessageText").textContent(), notRunning.text);
    assert.equal(await page.locator("#MessageIcon").getAttribute("class"), `icon ${notRunning.icon.toLowerCase()}`);
    await page.click("#MessageOk");
    assert.equal(await page.evaluate(() => document.getElementById("Message").open), false);
  }
  // The module's own script as served, changed by CHANGE (its text: the text
  // served).
  const scriptChanged = (change) => async (route) => {
    const served = await route.fetch();
    await route.fulfill({ response: served, body: change(await served.text()) });
  };
  // How the module fails to run: its script, held back until the test has
  // clicked, then not found or served (changed, where SERVE says how), and
  // what else is set up before the page is opened.
  const rows = [
    { name: "its script throws as it starts",
      serve: scriptChanged((text) => `throw new Error("the module does not start");\n${text}`) },
    { name: "its script is cut short", serve: scriptChanged((text) => text.slice(0, Math.floor(text.length / 2))) },
    { name: "its WebAssembly is not found", fails: (page) =>
      page.route(`**/${kWasm}`, (route) => route.fulfill({ status: 404, body: "" })) },
    { name: "its script is not found", scriptMissing: true },
    { name: "its WebAssembly is no WebAssembly", fails: (page) =>
      page.route(`**/${kWasm}`, (route) => route.fulfill({ contentType: "application/wasm", body: "not a module" })) },
    { name: "the browser has no WebAssembly", fails: (page) =>
      page.addInitScript(() => { delete globalThis.WebAssembly; }) },
  ];
  for (const c of rows) {
    test(`${c.name}: the window says so, drops the clicks it kept, and says it again at each command`, async () => {
      const page = await newPage();
      await c.fails?.(page);
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route("**/wycenix.js", async (route) => {
        await held;
        if (c.serve) await c.serve(route);
        else await (c.scriptMissing ? route.fulfill({ status: 404, body: "" }) : route.continue());
      });
      // Not to the load event, which the held script holds back.
      await page.goto(url, { waitUntil: "domcontentloaded" });
      await focused(page);
      await page.keyboard.type("100");
      await page.click("#Command1");
      assert.equal(await page.evaluate(() => "wycenixEarlyClicks" in window), true, "the module came too soon");
      release();
      await seenAndClosed(page);
      for (const command of ["Command1", "Command3"]) {
        await page.click(`#${command}`);
        await seenAndClosed(page);
      }
      assert.equal(await value(page, "Text16"), "", "a total was computed after all");
      await page.context().close(); // its console has the browser's own words for the failure
    });
  }

  test("with JavaScript off, a line in the window says the same", async () => {
    const page = await newPage({ javaScriptEnabled: false });
    await page.goto(url);
    const line = page.locator("#Form1 noscript");
    assert.equal(await line.textContent(), notRunning.text.replace("\n", " "));
    assert.ok(await line.isVisible(), "the line is not shown");
    await closePage(page);
  });
});

describe("colours", () => {
  test("light scheme: the background of Windows, the heading exactly dark green", async () => {
    const page = await openPage();
    const colours = await textColours(page);
    const heading = colours.find((c) => c.id === "Label1");
    assert.deepEqual(heading.background, [0xf0, 0xf0, 0xf0]);
    assert.deepEqual(heading.colour, cases.darkGreen);
    for (const c of colours.filter((c) => c.id !== "Label1"))
      assert.ok(contrast(c.colour, c.background) >= 4.5, `${c.id}: ${JSON.stringify(c)}`);
    await closePage(page);
  });

  test("dark scheme, also switched while open: every text legible, the heading by the program's rule", async () => {
    const page = await openPage();
    await page.emulateMedia({ colorScheme: "dark" });
    await page.waitForFunction(() => getComputedStyle(document.getElementById("Form1")).backgroundColor !==
      "rgb(240, 240, 240)", null, { timeout: kDeadline });
    await page.click("#Command3"); // the message box too
    const colours = await textColours(page);
    const heading = colours.find((c) => c.id === "Label1");
    const rule = cases.headingColors.find((c) => c.background.join() === heading.background.join());
    assert.ok(rule, `the dark window's background ${heading.background} has no row in the heading colour table`);
    assert.deepEqual(heading.colour, rule.heading);
    assert.ok(contrast(heading.colour, heading.background) >= 3, JSON.stringify(heading));
    for (const c of colours.filter((c) => c.id !== "Label1"))
      assert.ok(contrast(c.colour, c.background) >= 4.5, `${c.id}: ${JSON.stringify(c)}`);
    await page.keyboard.press("Enter");
    await closePage(page);
  });

  test("forced colours: the user's colours win, the heading included", async () => {
    const page = await openPage({ forcedColors: "active" });
    const colours = await textColours(page);
    const heading = colours.find((c) => c.id === "Label1");
    const label = colours.find((c) => c.id === "Label19");
    assert.notDeepEqual(heading.colour, cases.darkGreen);
    assert.deepEqual(heading.colour, label.colour);
    await closePage(page);
  });
});
