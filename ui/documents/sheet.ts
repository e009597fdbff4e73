// The records of a painted document as the case writes them, and the small geometry the views
// share. The per-pixel work (grain, edges, stamps) is the core's; this module only reads records.

import type { CaseDocument, TextBlock } from '$runtime/game/case';
import type { FontRole } from '$runtime/game/types';

export type Pt = readonly [number, number];

export interface LineMark {
  type: 'line';
  points: readonly Pt[];
  closed?: boolean;
  fill?: string;
  stroke?: string;
  width?: number;
}
export interface EllipseMark {
  type: 'ellipse';
  cx: number;
  cy: number;
  rx: number;
  ry: number;
  fill?: string;
  stroke?: string;
  width?: number;
}
export interface RectMark {
  type: 'rect';
  x: number;
  y: number;
  w: number;
  h: number;
  rot?: number;
  radius?: number;
  rough?: number;
  seed?: number;
  fill?: string;
  stroke?: string;
  width?: number;
}
export interface PatchMark {
  type: 'patch';
  x: number;
  y: number;
  w: number;
  h: number;
  surface: Surface;
  marks?: readonly Mark[];
}
export type Mark = LineMark | EllipseMark | RectMark | PatchMark;

/** Paper parameters; only the line-drawing fields and a preview's base colour are read here, the rest is the core's. */
export interface Surface {
  seed: number;
  /** The paper colour before shading, red, green and blue in 0–255. */
  base?: readonly [number, number, number];
  folds?: readonly (readonly [number, number, number, number])[];
  grid?: { step: number; offset: number; color: string; width: number };
  rules?: { start: number; step: number; color: string; width: number };
  margin?: { x: number; color: string; width: number };
  [extra: string]: unknown;
}

/** A text block as the views draw it: the case's own. */
export type Block = TextBlock;

export interface Sheet extends CaseDocument {
  size: readonly [number, number];
  rot?: number;
  surface?: Surface;
  outline?: unknown;
  marks?: readonly Mark[];
  overlay?: readonly Mark[];
  blocks: readonly Block[];
  crop?: { of: string; outline: readonly Pt[] };
  photo?: string;
}

/** The fallback of a sheet without a surface, and of a crop whose source is missing. */
export const FLAT_PAPER = '#f4f1ea';

/** Room around the sheet inside its page box, for rotation and shadow. */
export const PAGE_MARGIN = 40;

export function sheetOf(documents: Readonly<Record<string, CaseDocument>>, id: string): Sheet {
  const doc = documents[id];
  if (doc === undefined) throw new Error(`unknown document ${id}`);
  return doc as Sheet;
}

/** The document id of a page reference ("doc:note1" → "note1"). */
export function pageDocument(page: string): string {
  return page.startsWith('doc:') ? page.slice(4) : page;
}

export function boundsOf(points: readonly Pt[]): { minX: number; minY: number; maxX: number; maxY: number } {
  let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
  for (const [x, y] of points) {
    minX = Math.min(minX, x);
    minY = Math.min(minY, y);
    maxX = Math.max(maxX, x);
    maxY = Math.max(maxY, y);
  }
  return points.length ? { minX, minY, maxX, maxY } : { minX: 0, minY: 0, maxX: 0, maxY: 0 };
}

/** The source of a crop document when the case has it; a crop of a missing sheet paints alone. */
export function cropSource(documents: Readonly<Record<string, CaseDocument>>, sheet: Sheet): Sheet | undefined {
  const of = sheet.crop?.of;
  return of !== undefined && documents[of] !== undefined ? (documents[of] as Sheet) : undefined;
}

/** The text blocks shown over a sheet, in its own coordinates (a crop shows its source's, moved). */
export function shownBlocks(documents: Readonly<Record<string, CaseDocument>>, sheet: Sheet): Block[] {
  const source = sheet.crop ? cropSource(documents, sheet) : undefined;
  if (!source || !sheet.crop) return [...(sheet.blocks ?? [])];
  const { minX, minY } = boundsOf(sheet.crop.outline);
  return (source.blocks ?? []).map((b) => ({ ...b, x: b.x - minX, y: b.y - minY }));
}

/** The CSS clip of a crop's text layer: its outline moved to the crop's own origin. */
export function cropClip(sheet: Sheet): string {
  if (!sheet.crop) return '';
  const { minX, minY } = boundsOf(sheet.crop.outline);
  return `polygon(${sheet.crop.outline.map(([x, y]) => `${x - minX}px ${y - minY}px`).join(', ')})`;
}

/**
 * A font role of the runtime's table as set in a language: the role's family list for that
 * language when it has one, else its own; a role the table lacks is the plain serif.
 */
export function fontOf(
  fonts: Readonly<Record<string, FontRole>> | undefined,
  role: string | undefined,
  locale = '',
): FontRole {
  const found = role !== undefined ? fonts?.[role] : undefined;
  if (!found) return { family: 'serif', weight: 400 };
  return { family: found.families?.[locale] ?? found.family, weight: found.weight };
}

/** The shown text of a block: its literal, else its key translated, else nothing. */
export function blockText(block: TextBlock, t: (key: string) => string): string {
  if (typeof block.literal === 'string') return block.literal;
  return typeof block.key === 'string' && block.key !== '' ? t(block.key) : '';
}

/** A rectangle of device pixels, left and top inclusive, right and bottom exclusive. */
export interface PixelRect {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

// Where the segment a–b crosses the rectangle grown by `grow` (Liang–Barsky), as its bounds.
function crossing(a: Pt, b: Pt, r: PixelRect, grow: number): PixelRect | undefined {
  const [ax, ay] = a, dx = b[0] - ax, dy = b[1] - ay;
  let t0 = 0, t1 = 1;
  const sides: [number, number][] = [
    [-dx, ax - (r.x0 - grow)],
    [dx, r.x1 + grow - ax],
    [-dy, ay - (r.y0 - grow)],
    [dy, r.y1 + grow - ay],
  ];
  for (const [p, q] of sides) {
    if (p === 0) {
      if (q < 0) return undefined;
    } else if (p < 0) t0 = Math.max(t0, q / p);
    else t1 = Math.min(t1, q / p);
    if (t0 > t1) return undefined;
  }
  const xs = [ax + t0 * dx, ax + t1 * dx], ys = [ay + t0 * dy, ay + t1 * dy];
  return { x0: Math.min(...xs), y0: Math.min(...ys), x1: Math.max(...xs), y1: Math.max(...ys) };
}

function insidePolygon([x, y]: Pt, points: readonly Pt[]): boolean {
  let inside = false;
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    const [xi, yi] = points[i]!, [xj, yj] = points[j]!;
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

/**
 * A rectangle of whole device pixels, at a raster scale, that lies inside the closed polygon
 * `points` (in document units) with more than a pixel to spare on every side, so that every pixel
 * of it is covered whole by the polygon; undefined when none is found. Edge by edge, the side of
 * the rectangle that loses the least area is pushed past the edge, until no edge comes near.
 */
export function innerRect(points: readonly Pt[], scale: number): PixelRect | undefined {
  const device = points.map(([x, y]): Pt => [x * scale, y * scale]);
  if (device.length < 3) return undefined;
  const { minX, minY, maxX, maxY } = boundsOf(device);
  const r: PixelRect = { x0: minX + 1, y0: minY + 1, x1: maxX - 1, y1: maxY - 1 };
  const area = (x0: number, y0: number, x1: number, y1: number) => Math.max(0, x1 - x0) * Math.max(0, y1 - y0);
  for (let pass = 0, moved = true; moved; pass++) {
    if (pass > 4 * device.length) return undefined;
    moved = false;
    for (let i = 0; i < device.length && r.x0 < r.x1 && r.y0 < r.y1; i++) {
      const hit = crossing(device[i]!, device[(i + 1) % device.length]!, r, 1);
      if (!hit) continue;
      const options: [number, keyof PixelRect, number][] = [
        [area(r.x0, hit.y1 + 1.01, r.x1, r.y1), 'y0', hit.y1 + 1.01],
        [area(r.x0, r.y0, r.x1, hit.y0 - 1.01), 'y1', hit.y0 - 1.01],
        [area(hit.x1 + 1.01, r.y0, r.x1, r.y1), 'x0', hit.x1 + 1.01],
        [area(r.x0, r.y0, hit.x0 - 1.01, r.y1), 'x1', hit.x0 - 1.01],
      ];
      const [, side, value] = options.reduce((best, option) => (option[0] > best[0] ? option : best));
      r[side] = value;
      moved = true;
    }
  }
  const snapped = { x0: Math.ceil(r.x0), y0: Math.ceil(r.y0), x1: Math.floor(r.x1), y1: Math.floor(r.y1) };
  if (snapped.x0 >= snapped.x1 || snapped.y0 >= snapped.y1) return undefined;
  return insidePolygon([(snapped.x0 + snapped.x1) / 2, (snapped.y0 + snapped.y1) / 2], device) ? snapped : undefined;
}
