// Keeps the build for playing offline: everything the page loads, cached under this build's
// name. A new build is a new sw.js, which caches its own files and drops the old ones.
const BUILD = 'brimble-@BUILD@';
const FILES = @FILES@;

// Registered once the game has drawn: on a first visit the page has fetched these already, so
// they come out of the browser's HTTP cache, not a second download (only files the page never
// asked for, such as the larger icons, are fetched here). Replacing an older build, the files
// under fixed names are asked for afresh; the hashed ones are new names anyway.
const HASHED = /\.[0-9a-f]{12}\.\w+$/;
self.addEventListener('install', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => {
                            const update = names.some((n) => n.startsWith('brimble-') && n !== BUILD);
                            const mode = (f) => (update && !HASHED.test(f) ? 'no-cache' : 'force-cache');
                            return caches.open(BUILD).then((cache) =>
                                cache.addAll(FILES.map((f) => new Request(f, {cache: mode(f)}))));
                        })
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n !== BUILD).map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    // Every page of the folder is the one page.
    const request = event.request.mode === 'navigate' ? './' : event.request;
    event.respondWith(caches.open(BUILD).then((cache) =>
        cache.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
