// The service worker: keeps one whole build in a cache of its own, named by the build, and
// serves the page and its files from it, so the game starts without a network. A new build
// is fetched whole while the old one runs and waits; the next start of a page asks it to take
// over before the game starts, and starts again as the new build, so an old and a new file
// never meet in one start (see page.html).

// {id, page, files}: the build's id, its page under a hashed name and every file it serves.
const BUILD = /*BUILD*/null;
const PREFIX = "terragrid-";
const CACHE = PREFIX + BUILD.id;
const SCOPE = new URL("./", self.location).pathname;

self.addEventListener("install", (event) => {
  // Every name is a hash of its content, so a copy in the HTTP cache is the right one.
  // Any failure (an error status too) fails the install, and the old build stays.
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(BUILD.files.map(async (name) => {
    const response = await fetch(name);
    if (!response.ok) {
      throw new Error(name + ": HTTP " + response.status);
    }
    await cache.put(name, response);
  }))).catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener("message", (event) => {
  if (event.data === "build" && event.ports[0]) {
    event.ports[0].postMessage(BUILD.id);
  } else if (event.data === "take over") {
    // Asked by a page that has not started its game yet, while this build waits.
    self.skipWaiting();
  }
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) &&
                                                                       n !== CACHE)
                                                       .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin ||
      !url.pathname.startsWith(SCOPE)) {
    return;
  }
  const name = url.pathname.slice(SCOPE.length);
  const key = name === "" || name === "index.html" ? BUILD.page : name;
  if (!BUILD.files.includes(key)) {
    return; // not this build's: the network's, as without a worker
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key))
                        .then((kept) => kept || fetch(event.request)));
});
