// The inner rectangle of a sheet's edge: whole pixels that the edge covers whole, so the painter
// may draw there without the edge's clip. Too large a rectangle changes pixels along the edge.
import { describe, expect, it } from 'vitest';
import { innerRect, type PixelRect, type Pt } from './sheet';

function inside([x, y]: Pt, points: readonly Pt[]): boolean {
  let hit = false;
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    const [xi, yi] = points[i]!, [xj, yj] = points[j]!;
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) hit = !hit;
  }
  return hit;
}

// Every pixel of the rectangle, grown by a pixel, inside the polygon and no corner of the
// polygon within it (sampled on a grid of half pixels, which the shapes below cannot slip through).
function coveredWhole(r: PixelRect, points: readonly Pt[], scale: number): boolean {
  const device = points.map(([x, y]): Pt => [x * scale, y * scale]);
  for (let x = r.x0 - 1; x <= r.x1 + 1; x += 0.5)
    for (let y = r.y0 - 1; y <= r.y1 + 1; y += 0.5) if (!inside([x, y], device)) return false;
  return device.every(([x, y]) => x < r.x0 - 1 || x > r.x1 + 1 || y < r.y0 - 1 || y > r.y1 + 1);
}

const torn: Pt[] = [...Array.from({ length: 21 }, (_, i): Pt => [i * 10, (i * 7) % 10]), [200, 300], [0, 300]];
const corner = (x: number, y: number, r: number): Pt[] =>
  Array.from({ length: 7 }, (_, i): Pt => [x + r * Math.cos((i * Math.PI) / 12), y + r * Math.sin((i * Math.PI) / 12)]);
const rounded: Pt[] = [...corner(170, 170, 30), ...corner(30, 170, 30).map(([x, y]): Pt => [60 - x, y]), [0, 30], [30, 0], [170, 0], [200, 30]];

describe('innerRect', () => {
  it.each([
    { name: 'a rectangle at scale 1', points: [[0, 0], [100, 0], [100, 50], [0, 50]] as Pt[], scale: 1, want: { x0: 2, y0: 2, x1: 98, y1: 48 } },
    { name: 'the same at scale 2', points: [[0, 0], [100, 0], [100, 50], [0, 50]] as Pt[], scale: 2, want: { x0: 2, y0: 2, x1: 198, y1: 98 } },
    { name: 'a rectangle off the whole pixels', points: [[0.3, 0.3], [50.6, 0.3], [50.6, 20.6], [0.3, 20.6]] as Pt[], scale: 0.75, want: { x0: 2, y0: 2, x1: 36, y1: 14 } },
  ])('$name: the largest whole-pixel rectangle a pixel inside', ({ points, scale, want }) => {
    expect(innerRect(points, scale)).toEqual(want);
  });

  it.each([
    { name: 'a torn top', points: torn, scale: 2, least: 200 * 2 * 250 * 2 },
    { name: 'rounded corners', points: rounded, scale: 1.5, least: 140 * 1.5 * 140 * 1.5 },
    { name: 'a slanted side', points: [[0, 0], [200, 0], [190, 300], [0, 300]] as Pt[], scale: 2, least: 360 * 590 },
  ])('$name: covered whole, and most of the sheet', ({ points, scale, least }) => {
    const r = innerRect(points, scale);
    expect(r).toBeDefined();
    expect(coveredWhole(r!, points, scale)).toBe(true);
    expect((r!.x1 - r!.x0) * (r!.y1 - r!.y0)).toBeGreaterThanOrEqual(least);
  });

  // Pushing the nearest side past each edge can end outside a concave sheet: then there is none.
  it('an L: none rather than a rectangle outside it', () => {
    const points: Pt[] = [[0, 0], [100, 0], [100, 20], [20, 20], [20, 100], [0, 100]];
    const r = innerRect(points, 1);
    expect(r === undefined || coveredWhole(r, points, 1)).toBe(true);
  });

  it.each([
    { name: 'two points', points: [[0, 0], [10, 10]] as Pt[] },
    { name: 'a sliver thinner than three pixels', points: [[0, 0], [100, 0], [100, 2.5], [0, 2.5]] as Pt[] },
    { name: 'no points', points: [] as Pt[] },
  ])('$name: none', ({ points }) => {
    expect(innerRect(points, 1)).toBeUndefined();
  });
});
