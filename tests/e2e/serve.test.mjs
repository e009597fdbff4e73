// The loopback server of the browser build: methods, byte ranges for films and voices, and the
// page fallbacks, over a small site written for the test.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer } from '../../tools/web/serve.mjs';

const film = Buffer.from(Array.from({ length: 1000 }, (_, i) => i % 251));
let root, server, base;

before(async () => {
  root = mkdtempSync(join(tmpdir(), 'velmora-serve-'));
  mkdirSync(join(root, 'assets'));
  mkdirSync(join(root, 'game'));
  writeFileSync(join(root, 'index.html'), '<p>Landing page</p>');
  writeFileSync(join(root, 'game', 'index.html'), '<p>Game</p>');
  writeFileSync(join(root, 'assets', 'door-abcdef01.mp4'), film);
  writeFileSync(join(root, 'assets', 'step-5e5e5e5e.mp3'), film.subarray(0, 100));
  writeFileSync(join(root, 'assets', 'app-1a2b3c4d.js'), 'export {};');
  server = await startServer({ root });
  base = `http://127.0.0.1:${server.address().port}`;
});
after(() => {
  server.close();
  rmSync(root, { recursive: true, force: true });
});

describe('the loopback server', () => {
  test('answers only GET and HEAD', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
      const response = await fetch(`${base}/game/`, { method });
      assert.equal(response.status, 405, method);
      assert.equal(response.headers.get('allow'), 'GET, HEAD', method);
    }
    assert.equal((await fetch(`${base}/game/`, { method: 'HEAD' })).status, 200);
  });

  test('sends films and voices in the byte range asked for', async () => {
    const cases = [
      { range: 'bytes=0-99', status: 206, contentRange: 'bytes 0-99/1000', body: film.subarray(0, 100) },
      { range: 'bytes=900-', status: 206, contentRange: 'bytes 900-999/1000', body: film.subarray(900) },
      { range: 'bytes=-10', status: 206, contentRange: 'bytes 990-999/1000', body: film.subarray(990) },
      { range: 'bytes=990-5000', status: 206, contentRange: 'bytes 990-999/1000', body: film.subarray(990) },
      { range: 'bytes=1000-', status: 416, contentRange: 'bytes */1000' },
      { range: 'bytes=-0', status: 416, contentRange: 'bytes */1000' },
      { range: 'bytes=9-3', status: 200, contentRange: null, body: film },
      { range: 'bytes=0-1,5-9', status: 200, contentRange: null, body: film },
      { range: 'items=0-9', status: 200, contentRange: null, body: film },
    ];
    for (const c of cases) {
      const response = await fetch(`${base}/assets/door-abcdef01.mp4`, { headers: { range: c.range } });
      assert.equal(response.status, c.status, c.range);
      assert.equal(response.headers.get('content-range'), c.contentRange, c.range);
      assert.equal(response.headers.get('accept-ranges'), 'bytes', c.range);
      const body = Buffer.from(await response.arrayBuffer());
      if (c.body) assert.deepEqual(body, c.body, c.range);
    }
    const voice = await fetch(`${base}/assets/step-5e5e5e5e.mp3`, { headers: { range: 'bytes=10-19' } });
    assert.equal(voice.status, 206);
    assert.equal((await voice.arrayBuffer()).byteLength, 10);
    const script = await fetch(`${base}/assets/app-1a2b3c4d.js`, { headers: { range: 'bytes=0-1' } });
    assert.equal(script.status, 200);
  });

  test('answers a missing file under the media prefix with 404 and keeps the page fallbacks', async () => {
    assert.equal((await fetch(`${base}/assets/door-abcdef0.mp4`)).status, 404);
    assert.equal(await (await fetch(`${base}/game`)).text(), '<p>Game</p>');
    assert.equal(await (await fetch(`${base}/game/?locale=de`)).text(), '<p>Game</p>');
  });
});
