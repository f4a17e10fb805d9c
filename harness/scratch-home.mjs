// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// A home of its own, with its XDG folders, for a browser the harness starts
// (as scratch-home.sh is for the shell's programs): its crash reports,
// settings, dictionaries and downloads go there, never into the user's own
// ~/.config or ~/Downloads.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// { env, remove() }: ENV is the process's environment with the home's
// variables; REMOVE deletes the home and all in it.
export function scratchHome() {
  const home = mkdtempSync(join(tmpdir(), "wycenix-home-"));
  const xdg = { XDG_CONFIG_HOME: ".config", XDG_DATA_HOME: ".local/share", XDG_STATE_HOME: ".local/state",
    XDG_CACHE_HOME: ".cache" };
  const env = { ...process.env, HOME: home };
  for (const [name, folder] of Object.entries(xdg)) {
    env[name] = join(home, folder);
    mkdirSync(env[name], { recursive: true });
  }
  return { env, remove: () => rmSync(home, { recursive: true, force: true }) };
}
