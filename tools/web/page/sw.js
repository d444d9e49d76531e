// Keeps the build for playing offline: everything the page loads, cached under this build's
// name. A new build is a new sw.js, which caches its own files and drops the old ones.
const BUILD = 'brimble-@BUILD@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(BUILD)
                        .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n !== BUILD).map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(BUILD).then((cache) =>
        cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
