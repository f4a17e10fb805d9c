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
const SCOPE = self.registration.scope;
const OWN = `wycenix ${SCOPE} `;
const CACHE = OWN + BUILD;

// The site's first builds (13 and 14 December 2026, between 1.0.0.0, which
// had no site, and the next release) named their caches "wycenix-" and
// sixteen hex digits, whichever copy they served. Such a cache is this copy's when
// every file it holds is one of this copy's places: under its scope, and at
// its top or in one of its folders, not in a copy nested below it (/a/b/
// beneath /a/). Any other is left to its own copy.
const EARLIER = /^wycenix-[0-9a-f]{16}$/;
const PLACES = new Set(FILES.map((file) => new URL(file, SCOPE).href.slice(SCOPE.length).split("/")[0]));
const isOurPlace = (url) => {
  if (!url.startsWith(SCOPE)) return false;
  const path = url.slice(SCOPE.length);
  return !path.includes("/") || PLACES.has(path.split("/")[0]);
};
const isOurEarlier = (name) => EARLIER.test(name) && caches.open(name)
  .then((cache) => cache.keys())
  .then((requests) => requests.every((request) => isOurPlace(request.url)));

self.addEventListener("install", (event) => {
  // Past every HTTP cache: a host's cache must not hand the new worker the
  // previous build's module beside the new page.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

// A new build takes over at once, and this copy's earlier builds go.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.map(async (name) => {
      if ((name.startsWith(OWN) && name !== CACHE) || await isOurEarlier(name)) await caches.delete(name);
    })))
    .then(() => self.clients.claim()));
});

// Cache first: once stored, the site needs no network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
