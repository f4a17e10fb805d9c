// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The web page's window in Debian's Chromium, headless, driven by Playwright
// over a local static server: the same window cases as the desktop front
// ends (harness/formcases.h, read as JSON), by real keys and clicks, under
// Polish and English languages, light, dark and forced colours, and on a
// narrow screen. No console message may appear from load to use. What the
// site does as a site is site.test.mjs's; what both share, page.mjs's.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { cases, closePage, focused, inCharge, kDeadline, kWasm, newPage, openPage, until, url, value, withBrowser }
  from "./page.mjs";

withBrowser();

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? "");

// What an <input type="text"> keeps of a text: it drops line feeds and
// carriage returns, as a price box's blanks are dropped anyway.
const asInput = (text) => text.replace(/[\r\n]/g, "");
const localised = (net, separator) => net.replace(",", separator);
const typable = (text) => /^[\x20-\x7e]*$/.test(text);
// A length of the cases, in twips, as the page's CSS pixels at 96 dpi.
const inPixels = (twips) => twips / cases.twipsPerPixel;

// Types each price as a user does where a keyboard can, sets it otherwise.
async function enterPrices(page, prices) {
  for (const [row, price] of prices.entries()) {
    const box = page.locator(`#Text${row + 1}`);
    if (price === "") continue;
    if (typable(price)) {
      await box.click();
      await page.keyboard.type(price);
    } else {
      await box.evaluate((input, text) => { input.value = text; }, price);
    }
  }
}

async function setNetPrices(page, checked) {
  if ((await page.isChecked("#Check1")) !== checked) await page.click("#Check1");
}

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

// A check box's input and its caption's text, and the label around both,
// each as left, top, width and height within the window.
function checkBoxGeometry(page, name) {
  return page.evaluate((name) => {
    const form = document.getElementById("Form1").getBoundingClientRect();
    const within = (r) => ({ left: r.left - form.left, top: r.top - form.top, width: r.width, height: r.height });
    const input = document.getElementById(name);
    const text = [...input.parentElement.childNodes].find((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    const range = document.createRange();
    range.selectNodeContents(text);
    return { box: within(input.getBoundingClientRect()), caption: within(range.getBoundingClientRect()),
      label: within(input.parentElement.getBoundingClientRect()) };
  }, name);
}

describe("layout", () => {
  test("the window's inside is 532 x 484 CSS px, every control where it was drawn, with its caption and font",
    async () => {
      const page = await openPage();
      const form = await page.locator("#Form1").evaluate((e) => ({ width: e.clientWidth, height: e.clientHeight }));
      assert.deepEqual(form, { width: inPixels(cases.clientWidthTwips), height: inPixels(cases.clientHeightTwips) });
      assert.equal(await page.title(), cases.title);
      assert.equal(await page.evaluate(() => document.documentElement.lang), "pl");

      const tags = { Label: ["DIV", "LABEL"], TextBox: ["INPUT"], CheckBox: ["INPUT"], Frame: ["FIELDSET"],
        Button: ["BUTTON"] };
      for (const c of cases.controls) {
        const seen = await page.evaluate((name) => {
          const element = document.getElementById(name);
          const placed = element.type === "checkbox" ? element.parentElement : element;
          const form = document.getElementById("Form1").getBoundingClientRect();
          const box = placed.getBoundingClientRect();
          const style = getComputedStyle(placed);
          const caption = element.tagName === "FIELDSET" ? element.querySelector("legend").textContent
            : element.tagName === "INPUT" ? (element.type === "checkbox" ? placed.textContent : element.value)
              : element.textContent;
          return { tag: element.tagName, type: element.type ?? "", parent: placed.parentElement.id,
            rect: [box.left - form.left, box.top - form.top, box.width, box.height], caption,
            family: style.fontFamily, size: style.fontSize, weight: style.fontWeight,
            underline: style.textDecorationLine.includes("underline"), align: style.textAlign,
            overflows: placed.scrollWidth > placed.clientWidth + 1 || placed.scrollHeight > placed.clientHeight + 1 };
        }, c.name);
        const where = `${c.name}: ${JSON.stringify(seen)}`;
        assert.ok(tags[c.kind].includes(seen.tag), where);
        assert.equal(seen.parent, "Form1", where);
        assert.deepEqual(seen.rect, [c.left, c.top, c.width, c.height].map(inPixels), where);
        assert.equal(seen.caption, c.caption, where);
        assert.ok(seen.family.startsWith(c.family.includes(" ") ? `"${c.family}"` : c.family), where);
        assert.equal(seen.size, `${Math.round(c.pointSize * 96 / 72 * 1000) / 1000}px`, where);
        assert.equal(seen.weight, c.bold ? "700" : "400", where);
        assert.equal(seen.underline, c.underline, where);
        if (c.align !== "None") assert.equal(seen.align, c.align === "Center" ? "center" : "left", where);
        if (c.kind === "TextBox") assert.equal(seen.type, "text", where);
        if (c.kind === "CheckBox") assert.equal(seen.type, "checkbox", where);
        if (c.kind === "Button") assert.equal(seen.type, "button", where);
        if (c.kind !== "TextBox") assert.ok(!seen.overflows, `the caption overflows its box: ${where}`);
      }
      await closePage(page);
    });

  // The check box's own box, not only the caption around it: at the
  // control's left edge and centred in its height, as the Windows window
  // draws it, and its caption after it.
  test("each check box's box sits at its control's left edge, centred, its caption after it", async () => {
    const page = await openPage();
    for (const c of cases.controls.filter((c) => c.kind === "CheckBox")) {
      const seen = await checkBoxGeometry(page, c.name);
      const where = `${c.name}'s box: ${JSON.stringify(seen)}`;
      assert.ok(Math.abs(seen.box.left - inPixels(c.left)) <= 2, `${where} is not at the control's left edge`);
      assert.ok(Math.abs(seen.box.top + seen.box.height / 2 - inPixels(c.top + c.height / 2)) <= 1,
        `${where} is not centred in the control's height`);
      assert.ok(seen.caption.left >= seen.box.left + seen.box.width, `${where}: the caption does not start after it`);
    }
    await closePage(page);
  });

  test("every box is named by its caption", async () => {
    const page = await openPage();
    for (const c of cases.accessibleNames) {
      const role = c.control.startsWith("Check") ? "checkbox" : "textbox";
      const ids = await page.getByRole(role, { name: c.name, exact: true }).evaluateAll((all) => all.map((e) => e.id));
      assert.ok(ids.includes(c.control), `${c.control} is not named "${c.name}" (${ids})`);
    }
    await closePage(page);
  });

  test("at start every box is empty, the check box unchecked and typing goes to Text1", async () => {
    const page = await openPage();
    for (let n = 1; n <= 17; ++n) assert.equal(await value(page, `Text${n}`), "");
    assert.equal(await page.isChecked("#Check1"), false);
    await page.keyboard.type("250");
    assert.equal(await value(page, "Text1"), "250");
    await closePage(page);
  });
});

describe("keyboard", () => {
  test("Tab walks the boxes, the check box and the buttons and round again; Shift+Tab the reverse", async () => {
    const page = await openPage();
    const visited = [];
    for (const expected of cases.tabOrder) {
      await page.keyboard.press("Tab");
      let id = await focusedId(page);
      // After the last button the browser may take the focus into its own
      // interface once: no trap.
      if (expected === cases.tabOrder.at(-1) && id !== expected) {
        await page.keyboard.press("Tab");
        id = await focusedId(page);
      }
      visited.push(id);
    }
    assert.deepEqual(visited, cases.tabOrder);

    const backwards = [];
    const reverse = ["Text1", ...cases.tabOrder.slice(0, -1)].reverse();
    for (const expected of reverse) {
      await page.keyboard.press("Shift+Tab");
      let id = await focusedId(page);
      if (expected === reverse.at(-1) && id !== expected) {
        await page.keyboard.press("Shift+Tab");
        id = await focusedId(page);
      }
      backwards.push(id);
    }
    assert.deepEqual(backwards, reverse);
    await closePage(page);
  });

  // The keys of the shared cases by Playwright's names: the keypad's Enter
  // has a key code of its own.
  const playwrightKeys = { Enter: "Enter", KeypadEnter: "NumpadEnter", Escape: "Escape" };
  for (const c of cases.keys) {
    test(`neither Enter nor Escape presses a button: ${c.name}`, async () => {
      const page = await openPage();
      await page.evaluate(() => { window.stillThisPage = true; });
      await page.fill("#Text1", "100");
      await page.focus(`#${c.focus}`);
      await page.keyboard.press(playwrightKeys[c.key]);
      assert.equal(await value(page, "Text1"), "100", "Wykasuj was pressed, or the key was typed");
      assert.equal(await value(page, "Text16"), "", "Oblicz was pressed");
      assert.equal(await page.evaluate(() => document.getElementById("Message").open), false, "a box was shown");
      assert.equal(await page.evaluate(() => window.stillThisPage === true), true, "the page was reloaded");
      assert.equal(await focusedId(page), c.focus);
      await closePage(page);
    });
  }
});

for (const [locale, separator] of [["pl-PL", ","], ["en-US", "."]]) {
  describe(`commands under ${locale}`, () => {
    let page;
    before(async () => { page = await openPage({ locale }); });
    after(async () => { await closePage(page); });

    for (const c of cases.compute) {
      test(`Oblicz: ${c.name}`, async () => {
        await page.click("#Command2"); // Wykasuj: from empty boxes
        await enterPrices(page, c.prices);
        await setNetPrices(page, c.netPrices);
        await page.click("#Command1");
        assert.equal(await value(page, "Text16"), localised(c.net, separator));
        assert.equal(await value(page, "Text17"), c.gross);
        for (const [row, price] of c.prices.entries())
          assert.equal(await value(page, `Text${row + 1}`), asInput(price), "the prices are left as typed");
        assert.equal(await page.evaluate(() => document.getElementById("Message").open), false);
      });
    }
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
      await enterPrices(page, fraction.prices);
      await setNetPrices(page, fraction.netPrices);
      await page.click("#Command1");
      assert.equal(await value(page, "Text16"), localised(fraction.net, c.separator));
      assert.equal(await value(page, "Text17"), fraction.gross);
      await closePage(page);
    });
  }
});

describe("message boxes", () => {
  // Opens the box with a click, reads it as a screen reader would, and
  // closes it with OK; the focus goes back where it was.
  async function readAndDismiss(page, button) {
    await page.click(`#${button}`);
    await page.waitForFunction(() => document.getElementById("Message").open, null, { timeout: kDeadline });
    const dialog = page.getByRole("dialog");
    const box = {
      title: await page.locator("#MessageTitle").textContent(),
      named: await page.getByRole("dialog", { name: await page.locator("#MessageTitle").textContent() }).count(),
      text: await page.locator("#MessageText").innerText(),
      icon: await dialog.getByRole("img").getAttribute("aria-label"),
      buttons: await dialog.getByRole("button").allTextContents(),
      focus: await focusedId(page),
      modal: await page.evaluate(() => document.getElementById("Message").matches(":modal")),
    };
    await page.keyboard.press("Enter"); // OK has the focus
    await page.waitForFunction(() => !document.getElementById("Message").open, null, { timeout: kDeadline });
    box.focusAfter = await focusedId(page);
    return box;
  }

  for (const c of cases.messages) {
    test(c.name, async () => {
      const page = await openPage();
      await page.fill("#Text1", c.price);
      const box = await readAndDismiss(page, c.button);
      assert.equal(box.title, c.title);
      assert.equal(box.named, 1, "the dialog is named by its title");
      assert.equal(box.text, c.text, "the text with its line break shown as a line break");
      assert.equal(box.icon, c.icon === "Warning" ? "Ostrzeżenie" : "Informacja");
      assert.deepEqual(box.buttons, ["OK"]);
      assert.equal(box.focus, "MessageOk");
      assert.equal(box.modal, true, "the page behind is inert");
      assert.equal(box.focusAfter, c.button);
      assert.equal(await value(page, "Text1"), c.price);
      await closePage(page);
    });
  }

  for (const c of cases.overflow) {
    test(`overflow keeps the totals and warns: ${c.name}`, async () => {
      const page = await openPage();
      await page.fill("#Text1", "100");
      await page.click("#Command1");
      await page.fill("#Text1", "");
      for (const [row, price] of c.prices.entries()) if (price) await page.fill(`#Text${row + 1}`, price);
      await setNetPrices(page, c.netPrices);
      const box = await readAndDismiss(page, "Command1");
      assert.equal(box.title, cases.title);
      assert.equal(box.text, cases.overflowText);
      assert.equal(box.icon, "Ostrzeżenie");
      assert.equal(await value(page, "Text16"), "78");
      assert.equal(await value(page, "Text17"), "100");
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
  // How the module fails to run: its script, held back until the test has
  // clicked, then not found or served, and what else is set up before the
  // page is opened.
  const rows = [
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
        await (c.scriptMissing ? route.fulfill({ status: 404, body: "" }) : route.continue());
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

describe("colours and screens", () => {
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

  // Below the window's own width, one column in the Tab order, made for a
  // finger: nothing scrolls sideways, every box, button and the check box
  // with its caption is at least 44 x 44, text boxes use 16 px or more, the
  // heading wraps, and after "Oblicz" both totals are in view.
  const kColumn = ["Label1", "Label19", ...Array.from({ length: 15 }, (_, i) => `Text${i + 1}`), "Text16", "Text17",
    "Check1Label", "Command1", "Command2", "Command3", "Command4", "Label20"];
  for (const width of [360, 320]) {
    test(`a phone ${width} px wide: one column for a finger, the totals in view after "Oblicz"`, async () => {
      const page = await openPage({ viewport: { width, height: 740 } });
      const seen = await page.evaluate((column) => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const targets = [...document.querySelectorAll("#Form1 input[type=text], #Form1 button, #Form1 .check")];
        return {
          scroll: document.documentElement.scrollWidth,
          client: document.documentElement.clientWidth,
          tops: column.map((id) => box(id).top),
          small: targets.map((e) => ({ id: e.id, w: e.getBoundingClientRect().width, h: e.getBoundingClientRect().height }))
            .filter((t) => t.w < 44 || t.h < 44),
          fonts: [...document.querySelectorAll("#Form1 input[type=text]")]
            .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id),
          heading: box("Label1").height,
          headingLine: parseFloat(getComputedStyle(document.getElementById("Label1")).lineHeight),
        };
      }, kColumn);
      assert.ok(seen.scroll <= seen.client, `scrolls sideways: ${seen.scroll} > ${seen.client}`);
      assert.deepEqual(seen.small, [], "targets under 44 x 44");
      assert.deepEqual(seen.fonts, [], "text boxes under 16 px");
      for (let i = 1; i < kColumn.length; ++i)
        assert.ok(seen.tops[i] > seen.tops[i - 1], `${kColumn[i]} is not below ${kColumn[i - 1]}`);
      assert.ok(seen.heading > 1.5 * seen.headingLine, "the heading does not wrap");
      // The check box itself is sized for a finger too, inside its caption's target.
      for (const c of cases.controls.filter((c) => c.kind === "CheckBox")) {
        const { box, label } = await checkBoxGeometry(page, c.name);
        const where = `${c.name}'s box: ${JSON.stringify(box)} in ${JSON.stringify(label)}`;
        assert.deepEqual([box.width, box.height], [24, 24], where);
        assert.ok(box.left >= label.left && box.top >= label.top && box.left + box.width <= label.left + label.width &&
          box.top + box.height <= label.top + label.height, `${where} is not inside its caption's target`);
      }

      await page.fill("#Text1", "100");
      await page.click("#Command1");
      assert.equal(await value(page, "Text17"), "100");
      for (const id of ["Text16", "Text17"]) {
        const inView = await page.evaluate((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return r.top >= 0 && r.bottom <= window.innerHeight;
        }, id);
        assert.ok(inView, `${id} is out of view after "Oblicz"`);
      }
      await closePage(page);
    });
  }
});

describe("console", () => {
  // Every page of these tests is held to a silent console when it closes;
  // this one uses every command, so that run alone it still covers them.
  test("no console error or warning from load to use", async () => {
    const page = await openPage();
    await page.keyboard.type("100");
    for (const button of ["Command1", "Command2", "Command3", "Command4"]) {
      await page.click(`#${button}`);
      if (await page.evaluate(() => document.getElementById("Message").open))
        await page.click("#MessageOk");
    }
    await closePage(page);
  });
});
