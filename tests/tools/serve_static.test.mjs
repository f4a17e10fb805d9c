// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node --test tests/tools/serve_static.test.mjs
// The static server of make serve-web against requests no browser sends:
// each is answered, and the page is served after it as before. The requests
// go out as raw bytes, since an HTTP client would mend or refuse them.
import { connect } from "node:net";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "../../harness/serve-static.mjs";

const kPage = "<!doctype html><title>Wycenix</title>";
let folder;
let server;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), "wycenix-serve-"));
  writeFileSync(join(folder, "index.html"), kPage);
  // A file beside the served folder, which no path may reach.
  writeFileSync(join(folder, "..", `${folder.split("/").pop()}.secret`), "secret");
  server = await serve(folder);
});
after(() => {
  server.close();
  rmSync(`${folder}.secret`, { force: true });
  rmSync(folder, { recursive: true, force: true });
});

// Sends one request line as it is and gives back the status and the body;
// the connection is closed by either side within the deadline.
function get(target) {
  return new Promise((done, failed) => {
    const socket = connect(server.address().port, "127.0.0.1");
    const chunks = [];
    socket.setTimeout(10_000, () => socket.destroy(new Error(`no answer to GET ${target.slice(0, 40)}`)));
    socket.on("data", (chunk) => chunks.push(chunk));
    socket.on("error", failed);
    socket.on("close", () => {
      const text = Buffer.concat(chunks).toString("latin1");
      const status = Number(/^HTTP\/1\.1 (\d{3})/.exec(text)?.[1]);
      done({ status, body: text.slice(text.indexOf("\r\n\r\n") + 4) });
    });
    // Written, not ended: the server drops a connection whose client has
    // stopped sending before it answers.
    socket.write(Buffer.concat([Buffer.from("GET "), Buffer.from(target, "latin1"),
      Buffer.from(" HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")]));
  });
}

const secret = () => `${folder.split("/").pop()}.secret`;
// [what it is, the request target, the status wanted]
const kRequests = [
  ["a lone percent sign", "/%", 400],
  ["a percent sign before no hex digits", "/%zz", 400],
  ["a UTF-8 sequence cut short", "/%E0%A4%A", 400],
  ["an encoded NUL", "/index.html%00.png", 400],
  ["an encoded NUL alone", "/%00", 400],
  ["dot segments", () => `/../${secret()}`, 404],
  ["encoded dot segments", () => `/%2e%2e/${secret()}`, 404],
  ["encoded slashes between dots", () => `/..%2f${secret()}`, 404],
  ["backslashes", () => `/..\\${secret()}`, 404],
  ["encoded backslashes", () => `/..%5c${secret()}`, 404],
  ["doubly encoded dots", () => `/%252e%252e/${secret()}`, 404],
  ["overlong UTF-8 dots", () => `/%c0%ae%c0%ae/${secret()}`, 400],
  ["a very long path", `/${"a".repeat(8000)}`, 404],
  ["a path longer than any header may be", `/${"a".repeat(100_000)}`, 431],
];

for (const [what, target, wanted] of kRequests) {
  test(`${what}: ${wanted}, and the page is served after it`, async () => {
    const answer = await get(typeof target === "function" ? target() : target);
    assert.equal(answer.status, wanted);
    assert.ok(!answer.body.includes("secret"), "a file outside the folder was served");
    const page = await get("/");
    assert.equal(page.status, 200);
    assert.ok(page.body.includes(kPage), "the page is not the folder's index.html"); // sent in chunks
  });
}
