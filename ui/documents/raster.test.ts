// Raster scales, the page-long raster cache and the sheet painter's use of the canvas, on a
// recording canvas (Node has no 2-D canvas; the per-pixel work is the core's and tested there).
import { describe, expect, it } from 'vitest';
import type { PaperCore } from '$core';
import type { CaseDocument } from '$runtime/game/case';
import { paperLines, previewRaster, sheetRaster, sheetRasterLater, type PaintEnv } from './painter';
import { previewScale, RasterCache, rasterScaleFor, rasterScales, type Raster } from './raster';
import type { TextureWorkers } from './texture';

// ─── A recording canvas ──────────────────────────────────────────────────────────────────────────

interface Recording {
  calls: string[];
  fills: string[];
}

function recordingCanvas(log: Recording, width: number, height: number): HTMLCanvasElement {
  const state: Record<string, unknown> = {};
  const ctx = new Proxy(state, {
    get(target, name: string) {
      if (name in target) return target[name];
      return (...args: unknown[]) => {
        log.calls.push(name);
        if (name === 'fill' || name === 'fillRect') log.fills.push(String(target.fillStyle));
        if (name === 'getImageData') return { data: new Uint8ClampedArray(4 * Number(args[2]) * Number(args[3])) };
        return undefined;
      };
    },
    set(target, name: string, value) {
      target[name] = value;
      return true;
    },
  });
  return { width, height, getContext: () => ctx } as unknown as HTMLCanvasElement;
}

function fakeCore(stamps: number[] = []): PaperCore {
  return {
    paperTexture: () => {
      throw new Error('no texture in these fixtures');
    },
    paintPaper: () => {
      throw new Error('no texture in these fixtures');
    },
    roughStamp: (_data, rough) => void stamps.push(rough),
    paperOutline: (w, h) => ({ points: [[0, 0], [w, 0], [w, h], [0, h]], holes: [[10, 10, 3]] }),
  };
}

const documents: Readonly<Record<string, CaseDocument>> = {
  plain: { size: [100, 50], blocks: [] },
  stamped: { size: [100, 50], blocks: [], marks: [{ type: 'rect', x: 10, y: 10, w: 40, h: 20, rough: 0.45, seed: 21, stroke: '#283c96c8', width: 6 }] },
  note: {
    size: [200, 100],
    blocks: [],
    marks: [{ type: 'line', points: [[0, 0], [10, 10]], stroke: '#000' }],
    overlay: [{ type: 'ellipse', cx: 5, cy: 5, rx: 2, ry: 2, fill: '#f00' }],
  },
  ruled: { size: [80, 100], blocks: [], surface: { seed: 1, grid: { step: 38, offset: 5, color: '#00f', width: 2 }, folds: [[0, 0, 1, 1]] } } as CaseDocument,
  piece: { size: [60, 40], blocks: [], crop: { of: 'note', outline: [[20, 10], [80, 10], [80, 50], [20, 50]] } },
  orphan: { size: [60, 40], blocks: [], crop: { of: 'gone', outline: [[0, 0], [60, 0], [60, 40]] } },
};

function env(overrides: Partial<PaintEnv> = {}): PaintEnv & { log: Recording; sizes: [number, number][] } {
  const log: Recording = { calls: [], fills: [] };
  const sizes: [number, number][] = [];
  return {
    core: fakeCore(),
    documents,
    cache: new RasterCache(),
    canvas: (w, h) => {
      sizes.push([w, h]);
      return recordingCanvas(log, w, h);
    },
    log,
    sizes,
    ...overrides,
  };
}

// ─── Scales ──────────────────────────────────────────────────────────────────────────────────────

describe('rasterScaleFor', () => {
  it.each([
    [0.1, 1, 0.125],
    [0.125, 1, 0.125],
    [0.3, 1, 0.5],
    [0.4, 2, 1],
    [0.7, 2, 1.5],
    [1, 2, 2],
    [1.15, 2, 1], // 2.3 needed: above the largest scale, painted at 1
    [0.5, 0, 0.5], // no pixel ratio counts as 1
    [0.5, undefined, 0.5],
  ])('fit %f at pixel ratio %s paints at %f', (fit, ratio, scale) => {
    expect(rasterScaleFor(fit, ratio)).toBe(scale);
  });

  it('offers the seven scales', () => expect(rasterScales).toEqual([0.125, 0.25, 0.5, 0.75, 1, 1.5, 2]));
});

// ─── Cache ───────────────────────────────────────────────────────────────────────────────────────

describe('sheetRaster', () => {
  it('paints a document once per raster scale', () => {
    const e = env();
    const first = sheetRaster('plain', 0.5, e);
    expect(sheetRaster('plain', 0.5, e)).toBe(first);
    // each sheet with the mask of its edge beside it
    expect(e.sizes).toEqual([[50, 25], [50, 25]]);
    sheetRaster('plain', 2, e);
    expect(e.sizes).toEqual([[50, 25], [50, 25], [200, 100], [200, 100]]);
    expect(e.cache!.size).toBe(2);
  });

  it('fills a sheet without surface flat, clips to the edge and punches the holes', () => {
    const e = env();
    sheetRaster('plain', 1, e);
    expect(e.log.fills).toEqual(['#000', '#f4f1ea', '#000']);
    expect(e.log.calls).toContain('clip');
    expect(e.log.calls.filter((c) => c === 'arc')).toHaveLength(1);
  });

  // Grid x = 5, 43 and y = 5, 43, 81 (2 wide), then the fold and its shadow. At scale 2 the grid's
  // sides fall on whole pixels, and each direction is stroked as one path; at 0.75 they do not.
  it.each([
    [2, 4],
    [0.75, 7],
  ])('puts the texture of a surface from the core at raster scale %f, then strokes its lines in %i strokes', (scale, strokes) => {
    const textures: number[] = [];
    const core: PaperCore = { ...fakeCore(), paintPaper: (_s, _w, _h, at, use) => (textures.push(at), use({} as ImageData)) };
    const e = env({ core });
    sheetRaster('ruled', scale, e);
    expect(textures).toEqual([scale]);
    expect(e.log.calls).toContain('putImageData');
    expect(e.log.calls.filter((c) => c === 'stroke')).toHaveLength(strokes);
  });

  it('roughens a stamp on its own square canvas with the stamp roughness', () => {
    const stamps: number[] = [];
    const e = env({ core: fakeCore(stamps) });
    sheetRaster('stamped', 1, e);
    // hypot(40, 20) + 2 × 6 = 56.7 document px on a side
    expect(e.sizes[2]).toEqual([57, 57]);
    expect(stamps).toEqual([0.45]);
  });

  it('shows a crop from its source painted without the overlay', () => {
    const e = env();
    sheetRaster('piece', 1, e);
    expect(e.sizes).toEqual([[60, 40], [200, 100], [200, 100]]);
    expect(e.log.calls).not.toContain('ellipse');
    expect(e.log.calls).toContain('drawImage');
    sheetRaster('note', 1, e);
    expect(e.log.calls).toContain('ellipse');
  });

  it('paints a crop of a missing source as a flat sheet of its own size', () => {
    const e = env();
    sheetRaster('orphan', 1, e);
    expect(e.sizes).toEqual([[60, 40], [60, 40]]);
    expect(e.log.fills[1]).toBe('#f4f1ea'); // after the edge's mask
  });

  it.each([
    ['an unknown document', 'missing', env(), 'unknown document missing'],
    ['no 2-D context', 'plain', env({ canvas: () => ({ getContext: () => null }) as unknown as HTMLCanvasElement }), '2d canvas is not available'],
  ])('fails for %s', (_name, id, e, message) => {
    expect(() => sheetRaster(id, 1, e)).toThrow(message);
  });
});

describe('sheetRasterLater', () => {
  const textured = (paints: number[]): PaperCore => ({ ...fakeCore(), paintPaper: (_s, _w, _h, scale, use) => (paints.push(scale), use({} as ImageData)) });

  it('puts the bands of the pool, then draws the lines over them, as sheetRaster does', async () => {
    const put: number[] = [];
    const textures = {
      broken: false,
      paint: async (_s: unknown, _w: number, _h: number, _scale: number, height: number, band: (image: ImageData, first: number) => void) => {
        put.push(height);
        band({} as ImageData, 0);
        band({} as ImageData, 100);
      },
    } as unknown as TextureWorkers;
    const paints: number[] = [];
    const later = env({ core: textured(paints), textures });
    await sheetRasterLater('ruled', 2, later);
    expect(put).toEqual([200]);
    expect(paints).toEqual([]);
    const now = env({ core: textured(paints) });
    sheetRaster('ruled', 2, now);
    // the same drawing, with one more put for the second band
    expect(later.log.calls.filter((c) => c !== 'putImageData')).toEqual(now.log.calls.filter((c) => c !== 'putImageData'));
    expect(later.log.calls.filter((c) => c === 'putImageData')).toHaveLength(2);
  });

  it.each([
    ['a pool that fails', { broken: false, paint: () => Promise.reject(new Error('paper worker failed')) }],
    ['a broken pool', { broken: true, paint: () => Promise.reject(new Error('asked all the same')) }],
    ['no pool', undefined],
  ])('paints the texture on the page with %s', async (_name, textures) => {
    const paints: number[] = [];
    const e = env({ core: textured(paints), textures: textures as TextureWorkers | undefined });
    await sheetRasterLater('ruled', 1, e);
    expect(paints).toEqual([1]);
  });

  it('paints once for every caller meanwhile and keeps the raster; a failed paint is tried again', async () => {
    const cache = new RasterCache();
    let paints = 0;
    const raster: Raster = { width: 1, height: 1, image: {} as CanvasImageSource };
    const paint = async () => (++paints, raster);
    const [a, b] = await Promise.all([cache.load('x', 1, paint), cache.load('x', 1, paint)]);
    expect([a, b, cache.peek('x', 1), cache.get('x', 1, () => raster)]).toEqual([raster, raster, raster, raster]);
    expect(paints).toBe(1);
    await expect(cache.load('y', 1, () => Promise.reject(new Error('no')))).rejects.toThrow('no');
    expect(cache.peek('y', 1)).toBeUndefined();
    await expect(cache.load('y', 1, paint)).resolves.toBe(raster);
  });

  it('crops a torn piece from its source painted later without the overlay', async () => {
    const e = env({ textures: undefined });
    await sheetRasterLater('piece', 1, e);
    expect(e.sizes).toEqual([[200, 100], [200, 100], [60, 40]]);
    expect(e.log.calls).not.toContain('ellipse');
    expect(e.cache!.peek('note#plain', 1)).toBeDefined();
  });
});

describe('previews', () => {
  it.each([
    ['a raster painted at once', [1000, 1000], 1, undefined],
    ['a large raster: a quarter of its scale', [1000, 1656], 2, 0.5],
    ['scale 1.5', [1000, 1656], 1.5, 0.25],
    ['scale 1', [1000, 1656], 1, 0.25],
    ['a huge sheet at scale 0.25', [8000, 8000], 0.25, 0.125],
  ] as const)('%s', (_name, size, scale, preview) => {
    expect(previewScale(size, scale, new RasterCache(), 'big')).toBe(preview);
  });

  it('needs none once the raster is cached', () => {
    const cache = new RasterCache();
    cache.get('big', 2, () => ({ width: 1, height: 1, image: {} as CanvasImageSource }));
    expect(previewScale([1000, 1656], 2, cache, 'big')).toBeUndefined();
  });

  it('shows a sheet with a surface in its base colour, with its lines, edge and marks, uncached', () => {
    const e = env({ documents: { ...documents, ruled: { ...documents.ruled!, surface: { ...documents.ruled!.surface!, base: [250, 240, 230] } } as CaseDocument } });
    const preview = previewRaster('ruled', 2, 0.5, e);
    expect(e.sizes).toEqual([[40, 50], [40, 50]]);
    expect(preview.width).toBe(40);
    expect(e.log.fills[1]).toBe('rgb(250, 240, 230)');
    expect(e.log.calls).not.toContain('putImageData');
    expect(e.log.calls.filter((c) => c === 'stroke')).toHaveLength(4); // the grid on whole pixels at 0.5: a stroke each way, and the fold's two
    expect(e.cache!.size).toBe(0);
  });

  it('shows a raster of the document already painted at a lower scale instead', () => {
    const e = env();
    const lower = sheetRaster('plain', 0.75, e);
    sheetRaster('plain', 0.25, e);
    expect(previewRaster('plain', 2, 0.5, e)).toBe(lower);
  });
});

// ─── Lines ───────────────────────────────────────────────────────────────────────────────────────

describe('paperLines', () => {
  it('draws a middle fold as a light line and a dark one moved by (3, 3)', () => {
    const lines = paperLines({ seed: 1, folds: [[0, 0.5, 1, 0.5]] }, 1000, 800);
    expect(lines).toEqual([
      { from: [0, 400], to: [1000, 400], color: 'rgba(255, 255, 255, 0.43)', width: 3 },
      { from: [3, 403], to: [1003, 403], color: 'rgba(0, 0, 0, 0.11)', width: 4 },
    ]);
  });

  it('draws grid, rules and margin lines while inside the sheet', () => {
    const lines = paperLines(
      {
        seed: 1,
        grid: { step: 38, offset: 5, color: 'g', width: 2 },
        rules: { start: 150, step: 62, color: 'r', width: 2 },
        margin: { x: 90, color: 'm', width: 2 },
      },
      100,
      300,
    );
    const count = (color: string) => lines.filter((l) => l.color === color).length;
    expect(count('g')).toBe(3 + 8); // x = 5, 43, 81; y = 5 … 271
    expect(count('r')).toBe(3); // y = 150, 212, 274
    expect(count('m')).toBe(1);
  });
});
