// Painted paper through the WebAssembly module: pixels come back as one byte array the canvas
// takes, stamps are roughened in place, and bad records throw with their message.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { loadCore } from './support/load-core.mjs';

let core;
before(async () => {
  core = await loadCore();
});

const surface = { seed: 7, base: [240, 236, 226], grain: 2, crumple: 0.05, folds: [[0, 0.5, 1, 0.5]] };

describe('paperTexture', () => {
  test('gives RGBA bytes of the scaled size, the same on every call', () => {
    const a = core.paperTexture(surface, 120, 80, 0.5);
    assert.equal(a.width, 60);
    assert.equal(a.height, 40);
    assert.ok(a.data instanceof Uint8ClampedArray);
    assert.equal(a.data.length, 60 * 40 * 4);
    assert.equal(a.data[3], 255);
    assert.deepEqual(core.paperTexture(surface, 120, 80, 0.5).data, a.data);
  });

  test('keeps its bytes when the module paints again', () => {
    const first = core.paperTexture(surface, 50, 50, 1);
    const copy = new Uint8ClampedArray(first.data);
    core.paperTexture({ ...surface, seed: 8 }, 800, 800, 2);
    assert.deepEqual(first.data, copy);
  });

  test('throws on a bad record or size', () => {
    assert.throws(() => core.paperTexture({ base: [1, 2, 3], grain: 1 }, 10, 10, 1), { message: 'paper surface without seed' });
    assert.throws(() => core.paperTexture(surface, -1, 10, 1), { message: 'bad paper size' });
  });
});

describe('paintPaper', () => {
  // Node has no canvas; an ImageData that keeps what it is given shows what the page would get.
  class RecordingImageData {
    constructor(data, width, height) {
      Object.assign(this, { data, width, height });
    }
  }

  test('hands over the same bytes as paperTexture, then frees them', () => {
    const saved = globalThis.ImageData;
    globalThis.ImageData = RecordingImageData;
    try {
      const expected = core.paperTexture(surface, 120, 80, 0.5);
      const copy = core.paintPaper(surface, 120, 80, 0.5, (image) => {
        assert.equal(image.width, 60);
        assert.equal(image.height, 40);
        return new Uint8ClampedArray(image.data);
      });
      assert.deepEqual(copy, expected.data);
      assert.throws(() => core.paintPaper({ seed: 1 }, 10, 10, 1, () => {}), { message: 'paper surface without base' });
    } finally {
      globalThis.ImageData = saved;
    }
  });
});

describe('roughStamp and paperOutline', () => {
  test('roughens a stamp in place, the same way for the same seed', () => {
    const a = new Uint8ClampedArray(64).fill(200);
    const b = new Uint8ClampedArray(64).fill(200);
    core.roughStamp(a, 0.45, 21);
    core.roughStamp(b, 0.45, 21);
    assert.deepEqual(a, b);
    assert.equal(a[0], 200);
    assert.ok(a[3] < 200 && a[3] >= 90);
  });

  test('answers the edge and its holes, and throws on an unknown outline', () => {
    const torn = core.paperOutline(1000, 500, { type: 'torn-top', seed: 1, holes: true });
    assert.equal(torn.points.length, 169);
    assert.equal(torn.holes.length, 27);
    assert.deepEqual(core.paperOutline(4, 3, null).points, [[0, 0], [4, 0], [4, 3], [0, 3]]);
    assert.throws(() => core.paperOutline(4, 3, { type: 'wavy' }), { message: 'unknown paper outline wavy' });
  });
});
