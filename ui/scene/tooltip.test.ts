import { describe, expect, it } from 'vitest';
import { placeTooltip, type TooltipInput } from './tooltip';

// A 400 × 300 photo box at (100, 50) in its frame; the label is 80 × 20.
const box = { left: 100, top: 50, width: 400, height: 300 };
const base: TooltipInput = { px: 300, py: 150, width: 80, height: 20, box, touch: false, holding: false, cursorHotY: null };

describe('tooltip placement', () => {
  it.each([
    { name: 'mouse: right of and below the pointer', input: {}, x: 318, y: 172 },
    { name: 'mouse with a held item: far below it', input: { holding: true }, x: 318, y: 262 },
    { name: 'mouse with a cursor sprite: below the sprite', input: { cursorHotY: 0.035 }, x: 318, y: 150 + 48 * 0.965 + 8 },
    { name: 'touch: centred above the finger', input: { touch: true }, x: 260, y: 108 },
    { name: 'mouse near the bottom: flips above', input: { py: 320 }, x: 318, y: 278 },
    { name: 'near the right edge: kept 8 px inside', input: { px: 490 }, x: 412, y: 172 },
    { name: 'near the left edge (touch): kept 8 px inside', input: { px: 110, touch: true }, x: 108, y: 108 },
    { name: 'touch at the top: kept 8 px below the top', input: { py: 60, touch: true }, x: 260, y: 58 },
    { name: 'held item near the bottom: flips above', input: { holding: true, py: 220 }, x: 318, y: 178 },
  ])('$name', ({ input, x, y }) => {
    const at = placeTooltip({ ...base, ...input });
    expect(at.x).toBeCloseTo(x);
    expect(at.y).toBeCloseTo(y);
  });

  it('a label wider than the photo starts at its left edge', () => {
    expect(placeTooltip({ ...base, width: 500 }).x).toBe(108);
  });

  it('a label taller than the photo starts at its top edge', () => {
    expect(placeTooltip({ ...base, height: 400 }).y).toBe(58);
  });
});
