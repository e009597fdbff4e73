// Serves the browser build (build/web) on loopback, for `make play` without a display and for the
// browser tests. Usage: node tools/web/serve.mjs [--port N] [--root DIR]; prints the address.
// Paths resolve as the desktop host's asset scheme does: "/game/" and "/game" find
// "/game/index.html", and nothing outside the root is ever served. Only GET and HEAD are
// answered; films and voices honour a byte range.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.wasm': 'application/wasm', '.webp': 'image/webp',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.ico': 'image/x-icon', '.svg': 'image/svg+xml',
  '.mp4': 'video/mp4', '.mp3': 'audio/mpeg', '.woff2': 'font/woff2', '.woff': 'font/woff',
  '.txt': 'text/plain; charset=utf-8', '.xml': 'application/xml', '.webmanifest': 'application/manifest+json',
};

async function findFile(root, urlPath) {
  let path;
  try { path = decodeURIComponent(urlPath.split(/[?#]/)[0]); } catch { return null; }
  const base = resolve(root, '.' + normalize('/' + path));
  if (base !== root && !base.startsWith(root + sep)) return null;
  for (const candidate of [base, base + '.html', join(base, 'index.html')]) {
    const info = await stat(candidate).catch(() => null);
    if (info?.isFile()) return candidate;
  }
  return null;
}

// Films and voices are sent in parts when a media element asks for a byte range.
const RANGED = new Set(['.mp4', '.mp3']);

// A Range header against `size` bytes, as the desktop host reads it: null for none or one that
// may be ignored (another unit, several ranges, bad syntax), 'unsatisfiable', or [first, last].
export function byteRange(header, size) {
  const match = /^\s*bytes=\s*(\d*)-(\d*)\s*$/i.exec(header ?? '');
  if (!match || (match[1] === '' && match[2] === '')) return null;
  const [first, last] = [match[1], match[2]].map((d) => (d === '' ? undefined : Number(d)));
  if (first === undefined) return last === 0 || size === 0 ? 'unsatisfiable' : [size - Math.min(last, size), size - 1];
  if (last !== undefined && last < first) return null;
  if (first >= size) return 'unsatisfiable';
  return [first, Math.min(last ?? size - 1, size - 1)];
}

export function startServer({ root, port = 0, host = '127.0.0.1' }) {
  const absRoot = resolve(root);
  const server = createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { allow: 'GET, HEAD', 'content-type': 'text/plain' }).end('method not allowed');
      return;
    }
    const file = await findFile(absRoot, req.url ?? '/');
    if (!file) { res.writeHead(404, { 'content-type': 'text/plain' }).end('not found'); return; }
    let body = await readFile(file);
    let status = 200;
    const headers = {
      'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': file.includes(`${sep}assets${sep}`) ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    if (RANGED.has(extname(file))) {
      headers['accept-ranges'] = 'bytes';
      const range = byteRange(req.headers.range, body.length);
      if (range === 'unsatisfiable') {
        res.writeHead(416, { 'content-range': `bytes */${body.length}`, 'accept-ranges': 'bytes' }).end();
        return;
      }
      if (range) {
        status = 206;
        headers['content-range'] = `bytes ${range[0]}-${range[1]}/${body.length}`;
        body = body.subarray(range[0], range[1] + 1);
      }
    }
    res.writeHead(status, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const arg = (name, fallback) => {
    const at = process.argv.indexOf(name);
    return at > 0 ? process.argv[at + 1] : fallback;
  };
  const here = fileURLToPath(new URL('../..', import.meta.url));
  const server = await startServer({ root: arg('--root', join(here, 'build/web')), port: Number(arg('--port', 0)) });
  const { port } = server.address();
  console.log(`Velmora is served at http://127.0.0.1:${port}/game/ (Ctrl+C stops it)`);
}
