// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The browser engines the window's tests run in, each behind a driver of the
// same shape:
//   launch({ require, locale }) -> { version, newPage({ width, height }), close() }
// where require loads the caller's npm packages, and a page has
//   goto(url), reload()          load, and wait for the load event
//   evaluate(fn, arg)            fn(arg) in the page, awaited
//   click(id), type(text)        a real click and real keys
//   press(key)                   Tab, Shift+Tab, Enter, NumpadEnter, Escape
//   byRole(role, name?)          the ids of the shown elements of that computed
//                                role (and exact accessible name)
//   trouble()                    console errors and warnings, page errors and
//                                policy violations since it opened
//   close()
export const kEngines = ["chromium", "firefox", "webkit"];

export async function launchEngine(name, options) {
  if (!kEngines.includes(name)) throw new Error(`no such engine: ${name} (${kEngines.join(", ")})`);
  const { launch } = await import(`./${name}.mjs`);
  return launch(options);
}
