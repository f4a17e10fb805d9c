// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node harness/engines/open-page.mjs ENGINE SITE   (on a desktop: DISPLAY set)
// Serves the site's folder on 127.0.0.1 and opens it in ENGINE's browser on
// the display as a person opens it, no driver in between: its window in
// front, its accessibility on for whoever asks (a screen reader), a profile
// and home of its own. Runs until the browser ends or it is told to end
// (SIGTERM, SIGINT), and then ends the browser's process group by its id and
// removes the home.
import { spawn } from "node:child_process";
import { scratchHome } from "../scratch-home.mjs";
import { serve } from "../serve-static.mjs";
import { kEngines } from "./index.mjs";

const [engine, site] = process.argv.slice(2);
if (!kEngines.includes(engine) || !site) {
  console.error(`usage: open-page.mjs ${kEngines.join("|")} SITE`);
  process.exit(2);
}
const { personCommand } = await import(`./${engine}.mjs`);

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const home = scratchHome();
const { file, args } = personCommand(url, home.env.HOME);
const browser = spawn(file, args, { detached: true, stdio: ["ignore", "inherit", "inherit"], env: home.env });

let ending = false;
function end(status) {
  if (ending) return;
  ending = true;
  try { process.kill(-browser.pid, "SIGKILL"); } catch { /* already gone */ }
  server.close();
  home.remove();
  process.exit(status);
}
browser.once("error", (error) => { console.error(`open-page: ${file}: ${error.message}`); end(1); });
browser.once("exit", (code, signal) => end(signal ? 1 : code ?? 1));
for (const signal of ["SIGTERM", "SIGINT"]) process.once(signal, () => end(0));
