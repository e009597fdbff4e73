// The flat's pictures: every picture the shipped case names exists under assets/media, is a
// WebP file that decodes far enough to tell its size, and has the size the case expects; and the
// fixed hotspot shapes fit the objects in the photographs (tools/media/flat/fit.json, written by
// the hotspot tool).
//
// Run: node --test tests/media/   (needs build/wasm from `make wasm`)

import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { describe, it } from 'node:test';

import { loadCore } from '../../core/tests/support/load-core.mjs';

const root = new URL('../../', import.meta.url);
const media = new URL('assets/media/', root);
const SCENE = [1536, 2048];
const ITEM = [1024, 1024];

// ─── WebP header ─────────────────────────────────────────────────────────────────────────────────

/** Width and height from a WebP file's RIFF header, or an Error naming what is wrong. */
export function webpSize(bytes) {
  const b = Buffer.from(bytes);
  if (b.length < 25) return new Error('too short');
  if (b.toString('latin1', 0, 4) !== 'RIFF' || b.toString('latin1', 8, 12) !== 'WEBP') return new Error('not RIFF/WEBP');
  if (b.readUInt32LE(4) + 8 !== b.length) return new Error('RIFF size does not match the file');
  const chunk = b.toString('latin1', 12, 16);
  if (chunk === 'VP8 ') {
    if (b.length < 30) return new Error('too short');
    if (b[23] !== 0x9d || b[24] !== 0x01 || b[25] !== 0x2a) return new Error('bad VP8 start code');
    return [b.readUInt16LE(26) & 0x3fff, b.readUInt16LE(28) & 0x3fff];
  }
  if (chunk === 'VP8L') {
    if (b[20] !== 0x2f) return new Error('bad VP8L signature');
    const bits = b.readUInt32LE(21);
    return [(bits & 0x3fff) + 1, ((bits >>> 14) & 0x3fff) + 1];
  }
  if (chunk === 'VP8X' && b.length >= 30) return [b.readUIntLE(24, 3) + 1, b.readUIntLE(27, 3) + 1];
  return new Error(`unknown chunk ${JSON.stringify(chunk)}`);
}

function riff(chunk, payload) {
  const body = Buffer.concat([Buffer.from('WEBP' + chunk, 'latin1'), Buffer.alloc(4), payload]);
  body.writeUInt32LE(payload.length, 8);
  const head = Buffer.alloc(8);
  head.write('RIFF', 0, 'latin1');
  head.writeUInt32LE(body.length, 4);
  return Buffer.concat([head, body]);
}

describe('webpSize', () => {
  const vp8 = Buffer.alloc(10);
  vp8.set([0x9d, 0x01, 0x2a], 3);
  vp8.writeUInt16LE(1536, 6);
  vp8.writeUInt16LE(2048, 8);
  const vp8l = Buffer.alloc(5);
  vp8l[0] = 0x2f;
  vp8l.writeUInt32LE((803 - 1) | ((504 - 1) << 14), 1);
  const vp8x = Buffer.alloc(10);
  vp8x.writeUIntLE(653, 4, 3);
  vp8x.writeUIntLE(857, 7, 3);
  const cases = [
    ['lossy', riff('VP8 ', vp8), [1536, 2048]],
    ['lossless', riff('VP8L', vp8l), [803, 504]],
    ['extended', riff('VP8X', vp8x), [654, 858]],
  ];
  for (const [name, bytes, size] of cases) it(`reads the size of a ${name} file`, () => assert.deepEqual(webpSize(bytes), size));

  const broken = [
    ['a PNG', Buffer.from('\x89PNG\r\n\x1a\n' + '\0'.repeat(40), 'latin1'), /RIFF/],
    ['a truncated file', riff('VP8 ', vp8).subarray(0, 28), /short|size/],
    ['an unknown chunk', riff('ALPH', vp8), /unknown chunk/],
    ['a bad start code', riff('VP8 ', Buffer.alloc(10)), /start code/],
  ];
  for (const [name, bytes, message] of broken)
    it(`rejects ${name}`, () => {
      const r = webpSize(bytes);
      assert.ok(r instanceof Error);
      assert.match(r.message, message);
    });
});

// ─── the case's pictures ─────────────────────────────────────────────────────────────────────────

async function shippedCase() {
  const core = await loadCore();
  return JSON.parse(core.Game.shipped().caseJson());
}

const fileName = (url) => url.slice(url.lastIndexOf('/') + 1);

/** Every picture the case names: [logical path, expected size]. */
function pictures(game) {
  const list = [];
  for (const scene of Object.values(game.scenes)) {
    list.push([`scenes/${fileName(scene.image)}`, SCENE]);
    for (const o of scene.overlays ?? [])
      if (o.type === 'image') {
        const [, , w, h] = o.rect;
        list.push([`overlays/${fileName(o.image)}`, [Math.round(w * SCENE[0]), Math.round(h * SCENE[1])]]);
      }
  }
  for (const item of Object.values(game.items))
    if (item.icon && !item.icon.startsWith('doc:')) list.push([`items/${fileName(item.icon)}`, ITEM]);
  for (const doc of Object.values(game.documents))
    if (doc.photo) list.push([`docs/${fileName(doc.photo)}`, doc.size]);
  // the epilogue's backdrop: the sideboard as the case leaves it, a whole picture of its own
  list.push([`overlays/${fileName(game.epilogue.background)}`, SCENE]);
  return list;
}

describe('pictures of the shipped case', async () => {
  const game = await shippedCase();
  const list = pictures(game);

  it('names the 29 pictures of the flat', () => assert.equal(list.length, 29));

  for (const [path, size] of list)
    it(`${path} exists, is WebP and is ${size[0]} × ${size[1]}`, () => {
      const file = new URL(path, media);
      assert.ok(existsSync(file), `missing ${path}`);
      const got = webpSize(readFileSync(file));
      assert.ok(!(got instanceof Error), `${path}: ${got.message}`);
      assert.deepEqual(got, size);
    });
});

// ─── hotspot fit ─────────────────────────────────────────────────────────────────────────────────

describe('fixed hotspot shapes fit their objects', async () => {
  const game = await shippedCase();
  const report = JSON.parse(readFileSync(new URL('tools/media/flat/fit.json', root), 'utf8'));
  // the calendar close-up is a crop of the desk picture, measured there
  const measured = Object.keys(game.scenes).filter((id) => id !== 'cu_calendar');
  const plain = (h) =>
    h.kind === 'look' && !h.when && !h.use && h.click?.length === 1 && !h.click[0].if && h.click[0].do.length === 1 && 'say' in h.click[0].do[0];

  for (const id of measured)
    for (const h of game.scenes[id].hotspots.filter((x) => !plain(x)))
      it(`${id}.${h.id}: ≥ 80 % of the object inside, ≥ 40 % of the shape covered`, () => {
        const fit = report[id]?.[h.id];
        assert.ok(fit, 'not in the fit report');
        assert.ok(fit.inside >= 0.8, `inside ${fit.inside}`);
        assert.ok(fit.cover >= 0.4, `cover ${fit.cover}`);
      });
});

// ─── plain outlines ──────────────────────────────────────────────────────────────────────────────

describe('plain hotspot outlines can be hit', () => {
  // where the tool finds no outline whose middle a click reaches, it falls back to a box of two
  // mask pixels (half a percent) round the object's nearest free pixel: none may ship; and a
  // hotspot whose thing no pixel of the picture shows has no outline at all (a radiator hung
  // behind its wall, a shelf the camera cannot see into)
  const outlines = JSON.parse(readFileSync(new URL('tools/media/flat/outlines.json', root), 'utf8'));
  for (const [scene, spots] of Object.entries(outlines))
    it(`${scene}: every outline shows its thing and is at least 2 % across both ways`, () => {
      const small = Object.entries(spots)
        .filter(([, pts]) => {
          if (!pts) return true;
          const xs = pts.map((p) => p[0]);
          const ys = pts.map((p) => p[1]);
          return Math.max(...xs) - Math.min(...xs) < 2 || Math.max(...ys) - Math.min(...ys) < 2;
        })
        .map(([id]) => id);
      assert.deepEqual(small, []);
    });
});
