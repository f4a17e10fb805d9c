// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The web page's window in one browser engine (WYCENIX_ENGINE: chromium,
// firefox or webkit; harness/engines/), held to the same window cases as
// the desktop front ends (harness/formcases.h, read as JSON): layout, fonts,
// accessible names, the Tab order, Enter and Escape, every command and
// message box, the totals under Polish and English languages, a phone's
// screen, offline use after one visit, a module that does not start. No page may report a console error or
// warning, a page error or a violation of its security policy.
// What only Chromium is asked (held modules, colour schemes) is
// form1.test.mjs's; the site as a site, site.test.mjs's.
//
// WYCENIX_SITE: the built site; WYCENIX_WEB_CASES: the cases as JSON;
// WYCENIX_WEB_MODULES: the folder holding the lock file's node_modules.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, afterEach, before, beforeEach, describe, test } from "node:test";
import { kEngines, launchEngine } from "../../../harness/engines/index.mjs";
import { firstBoxHasFocus, moduleHasCome } from "../../../harness/engines/pagestates.mjs";
import { poll } from "../../../harness/engines/shared.mjs";
import { serve } from "../../../harness/serve-static.mjs";

const engine = process.env.WYCENIX_ENGINE;
assert.ok(kEngines.includes(engine), `WYCENIX_ENGINE is ${engine}, not one of ${kEngines.join(", ")}`);
const require = createRequire(`${process.env.WYCENIX_WEB_MODULES}/`);
const cases = JSON.parse(readFileSync(process.env.WYCENIX_WEB_CASES, "utf8"));
const kDeadline = 10000;

// What an engine truly cannot be made to do, and why: those cases are
// skipped in it, with the reason printed. A browser or driver that is
// missing or does not start is none of these: it fails.
const kCannot = {
  webkit: {
    phone: "MiniBrowser's window is never narrower than 447 px, its toolbar's width",
    NumpadEnter: "WebKitWebDriver sends the keypad's Enter as the main one (code \"Enter\")",
  },
};
const cannot = (what) => kCannot[engine]?.[what] ?? false;

// The browser languages the totals are computed under, and the decimal
// separator each gives. Only WebKitGTK passes on the C library's "C" as
// the browser's language, which is no language tag.
const kLocales = [
  { locale: "pl-PL", separator: "," },
  { locale: "en-US", separator: "." },
  { locale: "C", separator: ".", engines: ["webkit"] },
].filter((row) => !row.engines || row.engines.includes(engine));

let server;
let url;
const launched = new Map();
// The engine's browser for LOCALE, launched the first time it is asked for.
function browserFor(locale) {
  if (!launched.has(locale)) launched.set(locale, launchEngine(engine, { require, locale }));
  return launched.get(locale);
}

before(async () => {
  server = await serve(process.env.WYCENIX_SITE);
  url = `http://127.0.0.1:${server.address().port}/`;
  const { version } = await browserFor("pl-PL");
  console.log(`The window cases in ${version}`);
});

after(async () => {
  for (const browser of launched.values()) await (await browser.catch(() => undefined))?.close();
  server?.closeAllConnections();
  server?.close();
});

// The window takes input and its commands run at once.
const ready = (page) => poll(async () => await page.evaluate(firstBoxHasFocus) && page.evaluate(moduleHasCome),
  "the window to be ready", kDeadline);

// The pages a test opened and has not closed, closed after it: a test that
// fails must not leave its page to the next (WebKitWebDriver holds one
// session at a time).
let opened = new Set();
beforeEach(() => { opened = new Set(); });
afterEach(async () => {
  for (const page of opened) await page.close().catch(() => {});
});

// A fresh page of its own, at AT (the site's address unless said), ready.
async function openPage({ locale = "pl-PL", width = 800, height = 600, at = url } = {}) {
  const page = await (await browserFor(locale)).newPage({ width, height });
  opened.add(page);
  await page.goto(at);
  await ready(page);
  return page;
}

// Fails if the page reported any trouble from load to now, then closes it.
async function closePage(page) {
  const trouble = await page.trouble();
  opened.delete(page);
  await page.close();
  assert.deepEqual(trouble, [], "the page reported trouble");
}

const value = (page, id) => page.evaluate((id) => document.getElementById(id).value, id);
// The id of the page's element that has the focus; "" when none has it.
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? "");
// What a screen reader adds to an element's name: the text of what its
// aria-describedby names, hidden or not.
const describedBy = (page, id) => page.evaluate((id) => (document.getElementById(id).getAttribute("aria-describedby") ?? "")
  .split(" ").filter(Boolean).map((ref) => document.getElementById(ref)?.textContent ?? `(no #${ref})`).join(" "), id);
const messageOpen = (page) => page.evaluate(() => document.getElementById("Message").open);
const fill = (page, id, text) => page.evaluate(([id, text]) => { document.getElementById(id).value = text; }, [id, text]);
const focus = (page, id) => page.evaluate((id) => document.getElementById(id).focus(), id);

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
    if (price === "") continue;
    if (typable(price)) {
      await page.click(`Text${row + 1}`);
      await page.type(price);
    } else {
      await fill(page, `Text${row + 1}`, price);
    }
  }
}

async function setNetPrices(page, checked) {
  if ((await page.evaluate(() => document.getElementById("Check1").checked)) !== checked) await page.click("Check1");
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
      const seen = await page.evaluate((names) => {
        const form = document.getElementById("Form1");
        const controls = names.map((name) => {
          const element = document.getElementById(name);
          const placed = element.type === "checkbox" ? element.parentElement : element;
          const within = form.getBoundingClientRect();
          const box = placed.getBoundingClientRect();
          const style = getComputedStyle(placed);
          const caption = element.tagName === "FIELDSET" ? element.querySelector("legend").textContent
            : element.tagName === "INPUT" ? (element.type === "checkbox" ? placed.textContent : element.value)
              : element.textContent;
          return { name, tag: element.tagName, type: element.type ?? "", parent: placed.parentElement.id,
            rect: [box.left - within.left, box.top - within.top, box.width, box.height], caption,
            family: style.fontFamily, size: style.fontSize, weight: style.fontWeight,
            underline: style.textDecorationLine.includes("underline"), align: style.textAlign,
            overflows: placed.scrollWidth > placed.clientWidth + 1 || placed.scrollHeight > placed.clientHeight + 1 };
        });
        return { form: { width: form.clientWidth, height: form.clientHeight }, title: document.title,
          lang: document.documentElement.lang, controls };
      }, cases.controls.map((c) => c.name));
      assert.deepEqual(seen.form,
        { width: inPixels(cases.clientWidthTwips), height: inPixels(cases.clientHeightTwips) });
      assert.equal(seen.title, cases.title);
      assert.equal(seen.lang, "pl");

      const tags = { Label: ["DIV", "LABEL"], TextBox: ["INPUT"], CheckBox: ["INPUT"], Frame: ["FIELDSET"],
        Button: ["BUTTON"] };
      for (const [i, c] of cases.controls.entries()) {
        const control = seen.controls[i];
        const where = `${c.name}: ${JSON.stringify(control)}`;
        assert.ok(tags[c.kind].includes(control.tag), where);
        assert.equal(control.parent, "Form1", where);
        assert.deepEqual(control.rect, [c.left, c.top, c.width, c.height].map(inPixels), where);
        assert.equal(control.caption, c.caption, where);
        // The first family asked for, quoted or not (WebKit 2.54 writes
        // names of several words without quotes).
        assert.equal(control.family.split(",")[0].trim().replace(/^"(.*)"$/, "$1"), c.family, where);
        assert.equal(control.size, `${Math.round(c.pointSize * 96 / 72 * 1000) / 1000}px`, where);
        assert.equal(control.weight, c.bold ? "700" : "400", where);
        assert.equal(control.underline, c.underline, where);
        if (c.align !== "None") assert.equal(control.align, c.align === "Center" ? "center" : "left", where);
        if (c.kind === "TextBox") assert.equal(control.type, "text", where);
        if (c.kind === "CheckBox") assert.equal(control.type, "checkbox", where);
        if (c.kind === "Button") assert.equal(control.type, "button", where);
        if (c.kind !== "TextBox") assert.ok(!control.overflows, `the caption overflows its box: ${where}`);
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

  test("every box is named by its caption less its colon, as the engine computes names and roles", async () => {
    const page = await openPage();
    for (const c of cases.accessibleNames) {
      const role = c.control.startsWith("Check") ? "checkbox" : "textbox";
      const ids = await page.byRole(role, c.name);
      assert.ok(ids.includes(c.control), `${c.control} is not a ${role} named "${c.name}" (${ids})`);
    }
    await closePage(page);
  });

  test("boxes of one name are told apart by their descriptions, and the window is described by its instructions",
    async () => {
      const page = await openPage();
      for (const c of cases.accessibleNames)
        assert.equal(await describedBy(page, c.control), c.description, `${c.control}'s description`);
      assert.ok((await page.byRole("group", cases.title)).includes("Form1"), "the window is no group named by its title");
      assert.equal(await describedBy(page, "Form1"), cases.formDescription);
      await closePage(page);
    });

  test("after Oblicz a polite live region says both totals; the focus stays on the button", async () => {
    const page = await openPage();
    assert.ok((await page.byRole("status")).includes("Announcement"), "no live region with the status role");
    const said = () => page.evaluate(() => document.getElementById("Announcement").textContent);
    assert.equal(await said(), "", "the live region speaks before any calculation");
    await page.type("100");
    await page.click("Command1");
    assert.equal(await said(), cases.announcementOf100);
    assert.equal(await focusedId(page), "Command1");
    // Said once: a message box takes the totals out of the live region as it
    // opens, or Chromium speaks them again as it closes.
    await page.click("Command3");
    await poll(() => messageOpen(page), "the message box", kDeadline);
    assert.equal(await said(), "", "the totals wait in the live region behind the message box");
    await page.press("Enter");
    await poll(async () => !(await messageOpen(page)), "the message box to close", kDeadline);
    // The live region takes no room and hides nothing: one pixel, clipped away.
    const box = await page.evaluate(() => {
      const r = document.getElementById("Announcement").getBoundingClientRect();
      return { width: r.width, height: r.height };
    });
    assert.ok(box.width <= 1 && box.height <= 1, `the live region is ${JSON.stringify(box)}`);
    await closePage(page);
  });

  test("at start every box is empty, the check box unchecked and typing goes to Text1", async () => {
    const page = await openPage();
    const seen = await page.evaluate(() => ({
      values: Array.from({ length: 17 }, (_, n) => document.getElementById(`Text${n + 1}`).value),
      checked: document.getElementById("Check1").checked,
    }));
    assert.deepEqual(seen, { values: Array(17).fill(""), checked: false });
    await page.type("250");
    assert.equal(await value(page, "Text1"), "250");
    await closePage(page);
  });
});

describe("keyboard", () => {
  test("Tab walks the boxes, the check box and the buttons and round again; Shift+Tab the reverse", async () => {
    const page = await openPage();
    // A key's move of the focus may come after the key's own events (Firefox
    // moves it in another process): each step waits for the focus to leave
    // where it was. Where the order goes round, the browser may take the
    // focus into its own interface once (no element of the page has it): no
    // trap.
    const walk = async (key, order, roundAt) => {
      const visited = [];
      let id = await focusedId(page);
      const step = async () => {
        const from = id;
        await page.press(key);
        const moved = await poll(async () => {
          const now = await focusedId(page);
          return now !== from && { now };
        }, `${key} to move the focus from ${from}`, kDeadline).catch(() => undefined);
        id = moved ? moved.now : from;
      };
      for (const [i, expected] of order.entries()) {
        await step();
        if (i === roundAt && id === "" && expected !== "") await step();
        visited.push(id);
      }
      return visited;
    };
    assert.deepEqual(await walk("Tab", cases.tabOrder, cases.tabOrder.length - 1), cases.tabOrder);
    // From a page loaded anew: headless Firefox, its focus come back from
    // its interface, goes back from where the focus left the page before.
    await page.reload();
    await ready(page);
    const reverse = ["Text1", ...cases.tabOrder.slice(0, -1)].reverse();
    assert.deepEqual(await walk("Shift+Tab", reverse, 0), reverse);
    await closePage(page);
  });

  // The keys of the shared cases, by the key codes a keyboard sends: the
  // keypad's Enter has one of its own.
  const kKeys = { Enter: "Enter", KeypadEnter: "NumpadEnter", Escape: "Escape" };
  for (const c of cases.keys) {
    test(`neither Enter nor Escape presses a button: ${c.name}`, { skip: cannot(kKeys[c.key]) }, async () => {
      const page = await openPage();
      await page.evaluate(() => {
        window.stillThisPage = true;
        window.keyEvents = [];
        for (const type of ["keydown", "keyup"])
          addEventListener(type, (event) => window.keyEvents.push(`${type} ${event.code}`), true);
      });
      await fill(page, "Text1", "100");
      await focus(page, c.focus);
      await page.press(kKeys[c.key]);
      // Whatever the key does is done by the time it is let go.
      const sent = await poll(() => page.evaluate(() => window.keyEvents.length >= 2 && window.keyEvents),
        "the key to be let go", kDeadline);
      assert.deepEqual(sent, [`keydown ${kKeys[c.key]}`, `keyup ${kKeys[c.key]}`], "the key sent is another");
      assert.equal(await value(page, "Text1"), "100", "Wykasuj was pressed, or the key was typed");
      assert.equal(await value(page, "Text16"), "", "Oblicz was pressed");
      assert.equal(await messageOpen(page), false, "a box was shown");
      assert.equal(await page.evaluate(() => window.stillThisPage === true), true, "the page was reloaded");
      assert.equal(await focusedId(page), c.focus);
      await closePage(page);
    });
  }
});

for (const { locale, separator } of kLocales) {
  describe(`commands under ${locale}`, () => {
    let page;
    before(async () => { page = await openPage({ locale }); });
    after(async () => { await closePage(page); });

    for (const c of cases.compute) {
      test(`Oblicz: ${c.name}`, async () => {
        await page.click("Command2"); // Wykasuj: from empty boxes
        await enterPrices(page, c.prices);
        await setNetPrices(page, c.netPrices);
        await page.click("Command1");
        const seen = await page.evaluate(() => ({
          values: Array.from({ length: 17 }, (_, n) => document.getElementById(`Text${n + 1}`).value),
          message: document.getElementById("Message").open,
        }));
        assert.equal(seen.values[15], localised(c.net, separator));
        assert.equal(seen.values[16], c.gross);
        assert.deepEqual(seen.values.slice(0, c.prices.length), c.prices.map(asInput), "the prices are left as typed");
        assert.equal(seen.message, false);
      });
    }
  });
}

describe("message boxes", () => {
  // Opens the box with a click, reads it as a screen reader would, and
  // closes it with OK; the focus goes back where it was.
  async function readAndDismiss(page, button) {
    await page.click(button);
    await poll(() => messageOpen(page), "the message box", kDeadline);
    const box = await page.evaluate(() => {
      const dialog = document.getElementById("Message");
      return {
        title: document.getElementById("MessageTitle").textContent,
        text: document.getElementById("MessageText").textContent,
        // Each line feed of the text breaks the line where it is shown (not
        // innerText: WebKit gives a space for a line feed under pre-line).
        breaks: (() => {
          const node = document.getElementById("MessageText").firstChild;
          // WebKit gives the first letter of a line a second, empty box
          // at the end of the line before: the letter's own box is its last.
          const boxes = (at) => {
            const range = document.createRange();
            range.setStart(node, at);
            range.setEnd(node, at + 1);
            return [...range.getClientRects()];
          };
          return [...node.textContent.matchAll(/\n/g)].map(({ index }) =>
            boxes(index + 1).at(-1).top > boxes(index - 1)[0].top);
        })(),
        icon: document.getElementById("MessageIcon").getAttribute("aria-label"),
        buttons: [...dialog.querySelectorAll("button")].map((b) => b.textContent),
        focus: document.activeElement?.id,
        modal: dialog.matches(":modal"),
      };
    });
    box.named = await page.byRole("dialog", box.title);
    box.okSays = await describedBy(page, "MessageOk");
    box.pictured = await page.byRole("img", box.icon);
    await page.press("Enter"); // OK has the focus
    await poll(async () => !(await messageOpen(page)), "the message box to close", kDeadline);
    box.focusAfter = await focusedId(page);
    return box;
  }

  for (const c of cases.messages) {
    test(c.name, async () => {
      const page = await openPage();
      await fill(page, "Text1", c.price);
      const box = await readAndDismiss(page, c.button);
      assert.equal(box.title, c.title);
      assert.deepEqual(box.named, ["Message"], "the dialog is named by its title");
      assert.equal(box.okSays, `${c.title} ${c.text}`, "OK, which has the focus, is described by the title and text");
      assert.equal(box.text, c.text);
      assert.deepEqual(box.breaks, c.text.split("\n").slice(1).map(() => true), "a line feed is not shown as a break");
      assert.equal(box.icon, c.icon === "Warning" ? "Ostrzeżenie" : "Informacja");
      assert.deepEqual(box.pictured, ["MessageIcon"], "the icon is an image named by its label");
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
      await fill(page, "Text1", "100");
      await page.click("Command1");
      await fill(page, "Text1", "");
      for (const [row, price] of c.prices.entries()) if (price) await fill(page, `Text${row + 1}`, price);
      await setNetPrices(page, c.netPrices);
      const box = await readAndDismiss(page, "Command1");
      assert.equal(box.title, cases.title);
      assert.equal(box.text, cases.overflowText);
      assert.deepEqual(box.breaks, [true], "the line feed is not shown as a break");
      assert.equal(box.icon, "Ostrzeżenie");
      assert.equal(await value(page, "Text16"), "78");
      assert.equal(await value(page, "Text17"), "100");
      await closePage(page);
    });
  }
});

describe("a phone's screen", () => {
  // Below the window's own width, one column in the Tab order, made for a
  // finger: nothing scrolls sideways, every box, button and the check box
  // with its caption is at least 44 x 44, text boxes use 16 px or more, the
  // heading wraps, and after "Oblicz" both totals are in view.
  const kColumn = ["Label1", "Label19", ...Array.from({ length: 15 }, (_, i) => `Text${i + 1}`), "Text16", "Text17",
    "Check1Label", "Command1", "Command2", "Command3", "Command4", "Label20"];
  for (const width of [360, 320]) {
    test(`${width} px wide: one column for a finger, the totals in view after "Oblicz"`, { skip: cannot("phone") },
      async () => {
        const page = await openPage({ width, height: 740 });
        const seen = await page.evaluate((column) => {
          const box = (id) => document.getElementById(id).getBoundingClientRect();
          const targets = [...document.querySelectorAll("#Form1 input[type=text], #Form1 button, #Form1 .check")];
          return {
            width: window.innerWidth,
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
        assert.equal(seen.width, width, "the page is not as wide as the screen asked for");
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

        await fill(page, "Text1", "100");
        await page.click("Command1");
        assert.equal(await value(page, "Text17"), "100");
        const outOfView = await page.evaluate(() => ["Text16", "Text17"].filter((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return r.top < 0 || r.bottom > window.innerHeight;
        }));
        assert.deepEqual(outOfView, [], `out of view after "Oblicz"`);
        await closePage(page);
      });
  }
});

describe("offline", () => {
  test("after one visit, the page reloads and computes with the server gone", async () => {
    const own = await serve(process.env.WYCENIX_SITE);
    const ownUrl = `http://127.0.0.1:${own.address().port}/`;
    const page = await openPage({ at: ownUrl });
    try {
      // The page's own worker has stored the site and answers for the page.
      await poll(() => page.evaluate(() => navigator.serviceWorker.controller?.scriptURL ===
        new URL("sw.js", location.href).href), "the site's worker in charge of the page", kDeadline);
    } finally {
      own.closeAllConnections();
      await new Promise((closed) => own.close(closed));
    }
    await page.reload();
    await ready(page);
    await page.type("100");
    await page.click("Command1");
    assert.deepEqual([await value(page, "Text16"), await value(page, "Text17")], ["78", "100"]);
    await closePage(page);
  });
});

describe("trouble", () => {
  // Every page of these tests is held to reporting no trouble when it
  // closes; this one uses every command, so that run alone it still covers
  // them, and shows the record would have caught some.
  test("no console error or warning, page error or policy violation from load to use", async () => {
    const page = await openPage();
    await page.type("100");
    for (const button of ["Command1", "Command2", "Command3", "Command4"]) {
      await page.click(button);
      if (await messageOpen(page)) await page.click("MessageOk");
    }
    await closePage(page);

    const troubled = await openPage();
    await troubled.evaluate(() => {
      const style = document.createElement("style");
      style.textContent = "#Form1 { color: red }";
      document.head.append(style);
      setTimeout(() => { throw new Error("thrown by the test"); });
    });
    const trouble = await poll(async () => {
      const seen = await troubled.trouble();
      return seen.some((t) => /thrown by the test/.test(t)) && seen.some((t) => /Content.Security.Policy|style-src/i.test(t))
        && seen;
    }, "the record to hold a page error and a policy violation", kDeadline).catch(async (e) =>
      assert.fail(`${e.message}: ${JSON.stringify(await troubled.trouble())}`));
    assert.ok(trouble.length >= 2);
  });
});

describe("when the module does not start", () => {
  // The site served apart, its module's script changed by CHANGE (the text
  // served from the text built): a host that sends a broken copy.
  const rows = [
    { name: "its script throws as it starts",
      change: (text) => `throw new Error("the module does not start");\n${text}` },
    { name: "its script is cut short", change: (text) => text.slice(0, Math.floor(text.length / 2)) },
  ];
  for (const row of rows) {
    test(`${row.name}: the window says that the calculator does not run, at once and at each command`, async () => {
      const copy = mkdtempSync(join(tmpdir(), "wycenix-broken-site-"));
      let broken;
      try {
        cpSync(process.env.WYCENIX_SITE, copy, { recursive: true });
        const script = join(copy, "wycenix.js");
        writeFileSync(script, row.change(readFileSync(script, "utf8")));
        broken = await serve(copy);
        const page = await (await browserFor("pl-PL")).newPage({ width: 800, height: 600 });
        opened.add(page);
        await page.goto(`http://127.0.0.1:${broken.address().port}/`);
        for (const command of [undefined, "Command1", "Command3"]) {
          if (command) await page.click(command);
          await poll(() => messageOpen(page), `the message box${command ? ` after ${command}` : ""}`, kDeadline);
          const said = await page.evaluate(() => ["MessageTitle", "MessageText"].map((id) =>
            document.getElementById(id).textContent));
          assert.deepEqual(said, [cases.notRunning.title, cases.notRunning.text]);
          await page.click("MessageOk");
          await poll(async () => !(await messageOpen(page)), "the message box to close", kDeadline);
        }
        assert.equal(await value(page, "Text16"), "", "a total was computed after all");
        // The page's record holds the browser's own words for the failure.
        opened.delete(page);
        await page.close();
      } finally {
        broken?.closeAllConnections();
        broken?.close();
        rmSync(copy, { recursive: true, force: true });
      }
    });
  }
});
