// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// node harness/serve-static.mjs FOLDER [PORT]
// Serves FOLDER's files on 127.0.0.1 (PORT 0: any free port) and prints the
// address, as any static host would serve the web site: no server logic.
// Also imported by the tests, which start and stop it themselves.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { brotliCompressSync, gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
};

// HEADERS go with every file, as a host's own would (caching, say). With
// COMPRESS, files go compressed (brotli or gzip, as the browser accepts), as
// real static hosts send them.
export function serve(folder, port = 0, headers = {}, { compress = false } = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    // A path that does not decode (a stray "%", a broken UTF-8 sequence) or
    // that holds a NUL names no file: the request is the client's fault, and
    // the next one is served as ever.
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      path = undefined;
    }
    if (path === undefined || path.includes("\0")) {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
      return;
    }
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      let body = await readFile(file);
      const sent = { ...headers, "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" };
      const accepted = compress ? String(request.headers["accept-encoding"] ?? "") : "";
      if (/\bbr\b/.test(accepted)) {
        body = brotliCompressSync(body);
        Object.assign(sent, { "Content-Encoding": "br", Vary: "Accept-Encoding" });
      } else if (/\bgzip\b/.test(accepted)) {
        body = gzipSync(body, { level: 9 });
        Object.assign(sent, { "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
      }
      response.writeHead(200, sent);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((ready, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => ready(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node harness/serve-static.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  console.log(`Wycenix: http://127.0.0.1:${server.address().port}/ (Ctrl+C ends it)`);
}
