// Keeps the game's files of one build in a cache of its own, so that the game starts without a
// network. A new build has a new version, installs beside the old cache and removes it once active.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const cacheName = "tarvelo-" + version;

// The page has just downloaded these files: revalidating them with the server ("no-cache")
// costs a "not modified" each, not a second download.
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(cacheName)
      .then((cache) => cache.addAll(files.map((name) => new Request(name, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("tarvelo-") && name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page's address may carry options (?autoplay=1): every address of the page is its one file.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const lookup = request.mode === "navigate" ? caches.match("./", { cacheName }) :
    caches.match(request, { cacheName, ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
