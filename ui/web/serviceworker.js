// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The site's service worker: it keeps every file of the site, so that the
// page loads and computes offline. sitegen fills in the build's name, which
// changes whenever any file of the site does, and the list of the files.
const BUILD = "@BUILD@";
const FILES = @FILES@;

// A browser's caches belong to the whole origin, which a static host shares
// among many sites, and often among copies of this one in other folders.
// This copy's caches are named by its scope, and the worker opens, reads and
// deletes no other: the space ends the scope, which holds none itself.
const OWN = `wycenix ${self.registration.scope} `;
const CACHE = OWN + BUILD;

self.addEventListener("install", (event) => {
  // Past every HTTP cache: a host's cache must not hand the new worker the
  // previous build's module beside the new page.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

// A new build takes over at once, and this copy's earlier builds go.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(OWN) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Cache first: once stored, the site needs no network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
