// The transition and story films: every film the shipped case names is a muted, progressive-start
// H.264 MP4 in the photographs' 3:4 portrait shape, small enough to preload.
//
// The MP4 boxes are read here directly: size (32-bit, or 64-bit when 1), four-character type,
// children for the container boxes on the way to the sample description.

import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { loadCore } from '../../core/tests/support/load-core.mjs';

const VIDEO = new URL('../../assets/media/video/', import.meta.url);
const MAX_BYTES = 1.5 * 1024 * 1024;
const CONTAINERS = new Set(['moov', 'trak', 'mdia', 'minf', 'stbl']);

// ─── box reader ──────────────────────────────────────────────────────────────────────────────────

function boxes(buf, start = 0, end = buf.length) {
  const out = [];
  let at = start;
  while (at + 8 <= end) {
    let size = buf.readUInt32BE(at);
    const type = buf.toString('latin1', at + 4, at + 8);
    let header = 8;
    if (size === 1) {
      size = Number(buf.readBigUInt64BE(at + 8));
      header = 16;
    } else if (size === 0) {
      size = end - at;
    }
    if (size < header || at + size > end) throw new Error(`box ${type} at ${at} overruns its parent`);
    out.push({ type, start: at, body: at + header, end: at + size });
    at += size;
  }
  return out;
}

function child(buf, box, type) {
  return boxes(buf, box.body, box.end).find((b) => b.type === type);
}

function path(buf, box, ...types) {
  return types.reduce((b, t) => (b ? child(buf, b, t) : undefined), box);
}

/** Handler type and, for video, the first sample entry's format and size of every track. */
function tracks(buf, moov) {
  return boxes(buf, moov.body, moov.end)
    .filter((b) => b.type === 'trak')
    .map((trak) => {
      const hdlr = path(buf, trak, 'mdia', 'hdlr');
      // full box header (4) + pre_defined (4), then the handler type
      const handler = buf.toString('latin1', hdlr.body + 8, hdlr.body + 12);
      const stsd = path(buf, trak, 'mdia', 'minf', 'stbl', 'stsd');
      // full box header (4) + entry count (4), then the first sample entry
      const [entry] = boxes(buf, stsd.body + 8, stsd.end);
      const visual = handler === 'vide';
      return {
        handler,
        format: entry.type,
        // reserved (6), data reference index (2), pre_defined and reserved (16), width, height
        width: visual ? buf.readUInt16BE(entry.body + 24) : 0,
        height: visual ? buf.readUInt16BE(entry.body + 26) : 0,
      };
    });
}

function inspect(buf) {
  const top = boxes(buf);
  const order = top.map((b) => b.type);
  const moov = top.find((b) => b.type === 'moov');
  return { order, tracks: moov ? tracks(buf, moov) : [] };
}

// ─── fixtures for the reader ─────────────────────────────────────────────────────────────────────

function box(type, ...parts) {
  const body = Buffer.concat(parts);
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length + 8);
  head.write(type, 4, 'latin1');
  return Buffer.concat([head, body]);
}

function track(handler, format, width, height) {
  const hdlr = box('hdlr', Buffer.alloc(8), Buffer.from(handler, 'latin1'), Buffer.alloc(12));
  const entryBody = Buffer.alloc(70);
  entryBody.writeUInt16BE(width, 24);
  entryBody.writeUInt16BE(height, 26);
  const stsd = box('stsd', Buffer.from([0, 0, 0, 0, 0, 0, 0, 1]), box(format, entryBody));
  return box('trak', box('mdia', hdlr, box('minf', box('stbl', stsd))));
}

describe('MP4 box reader', () => {
  test('finds the order of the top-level boxes and each track', () => {
    const file = Buffer.concat([
      box('ftyp', Buffer.from('isom', 'latin1')),
      box('moov', track('vide', 'avc1', 576, 768), track('soun', 'mp4a', 0, 0)),
      box('mdat', Buffer.alloc(16)),
    ]);
    const seen = inspect(file);
    assert.deepEqual(seen.order, ['ftyp', 'moov', 'mdat']);
    assert.deepEqual(seen.tracks, [
      { handler: 'vide', format: 'avc1', width: 576, height: 768 },
      { handler: 'soun', format: 'mp4a', width: 0, height: 0 },
    ]);
  });

  test('rejects a box that claims more bytes than the file has', () => {
    const file = box('ftyp', Buffer.from('isom', 'latin1'));
    file.writeUInt32BE(400, 0);
    assert.throws(() => inspect(file), /overruns/);
  });
});

// ─── the shipped films ───────────────────────────────────────────────────────────────────────────

async function filmNames() {
  const core = await loadCore();
  const game = core.Game.shipped();
  const kase = JSON.parse(game.caseJson());
  game.delete();
  const urls = [kase.start.video, kase.epilogue.video, ...kase.transitions.map((t) => t.video)];
  return urls.map((u) => u.split('/').pop().replace(/\.mp4$/, ''));
}

const names = await filmNames();

describe('shipped films', () => {
  test('the case names the sixteen walks and the two story films', () => {
    assert.equal(new Set(names).size, 18);
    assert.ok(names.includes('wake_up') && names.includes('ending'));
  });

  for (const name of names) {
    test(name, () => {
      const file = new URL(`${name}.mp4`, VIDEO);
      assert.ok(existsSync(file), `video/${name}.mp4 is missing`);
      const buf = readFileSync(file);
      assert.ok(buf.length < MAX_BYTES, `${buf.length} bytes`);
      const { order, tracks: tr } = inspect(buf);
      assert.equal(order[0], 'ftyp');
      assert.ok(order.indexOf('moov') !== -1 && order.indexOf('moov') < order.indexOf('mdat'), `boxes ${order}`);
      assert.deepEqual(tr.map((t) => t.handler), ['vide'], 'one video track and nothing else');
      assert.equal(tr[0].format, 'avc1');
      assert.equal(tr[0].width * 4, tr[0].height * 3, `${tr[0].width} × ${tr[0].height}`);
    });
  }
});
