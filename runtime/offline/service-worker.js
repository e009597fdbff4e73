// The game page's service worker (served as /game/sw.js, scope /game/): the browser build plays
// again without the network once it has been played. The build fills in SHELL, the page and every
// script module, style sheet, the core and the page icons, all cached on install. Everything else
// under /assets/ (photos, films, voices, fonts, sounds) is cached the first time the game asks for
// it; those names carry a content hash, so a cached copy never goes stale and is kept for good.
// The page itself is asked of the network first, so a new build is seen as soon as it is online.

const SHELL = self.__VELMORA_SHELL__;
const SHELL_CACHE = `velmora-shell-${self.__VELMORA_BUILD__}`;
const MEDIA_CACHE = 'velmora-media';
const PAGE = '/game/';
const ASSETS = '/assets/';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(SHELL_CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

// Older builds' shells go; the media stay, since a new build names unchanged files the same.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('velmora-shell-') && n !== SHELL_CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// What the page fetched before this worker took it over, sent by the page once: kept like the rest.
self.addEventListener('message', (event) => {
  const urls = event.data?.velmoraCache;
  if (!Array.isArray(urls)) return;
  event.waitUntil(Promise.all(urls.filter((u) => typeof u === 'string').map((u) => cached(new URL(u, self.location.href)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate' && (url.pathname === PAGE || url.pathname === `${PAGE}index.html`)) {
    event.respondWith(pageFirstFromNetwork(request));
  } else if (url.pathname.startsWith(ASSETS)) {
    event.respondWith(cached(url).then((response) => withRange(response, request.headers.get('range'))));
  }
});

async function pageFirstFromNetwork(request) {
  try {
    const response = await fetch(request);
    if (response.ok) {
      const cache = await caches.open(SHELL_CACHE);
      await cache.put(PAGE, response.clone());
    }
    return response;
  } catch {
    return (await caches.match(PAGE)) ?? Response.error();
  }
}

// The whole file from a cache, or from the network into the media cache. Films and voices are
// asked for by range; the whole file is fetched once (without the range) and sliced here.
async function cached(url) {
  const key = url.origin + url.pathname;
  const hit = await caches.match(key);
  if (hit) return hit;
  const response = await fetch(key);
  if (response.status === 200) {
    const cache = await caches.open(MEDIA_CACHE);
    await cache.put(key, response.clone());
  }
  return response;
}

// "bytes=start-end", "bytes=start-" or "bytes=-suffix" of a whole 200 response, as 206.
async function withRange(response, range) {
  const match = range && response.status === 200 ? /^bytes=(\d*)-(\d*)$/.exec(range.trim()) : null;
  if (!match || (match[1] === '' && match[2] === '')) return response;
  const body = await response.blob();
  const size = body.size;
  const start = match[1] === '' ? Math.max(0, size - Number(match[2])) : Number(match[1]);
  const end = match[1] === '' || match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  if (start >= size || start > end) {
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  }
  const headers = new Headers(response.headers);
  headers.set('Content-Range', `bytes ${start}-${end}/${size}`);
  headers.set('Content-Length', String(end - start + 1));
  return new Response(body.slice(start, end + 1), { status: 206, statusText: 'Partial Content', headers });
}
