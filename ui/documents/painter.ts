// Paints a document's sheet onto a canvas: the core's paper texture and edge, the surface lines,
// the marks, the overlay and the punched holes.
//
// Sections: canvases · surface lines · marks · sheets · cached rasters.
//
// The paper texture is put straight onto the sheet's canvas, which has exactly its pixel size;
// lines and marks are drawn inside the edge clip; at the end everything outside the edge polygon
// is cut away and the holes punched out. The cut's mask is filled while the texture is painted.

import type { CaseDocument } from '$runtime/game/case';
import type { PaperCore, PaperOutline } from '$core';
import { pageRasters, rasterScales, type Raster, type RasterCache } from './raster';
import { pageTextures, paintHere, type PutBand, type TextureWorkers } from './texture';
import { boundsOf, cropSource, FLAT_PAPER, innerRect, sheetOf, type Mark, type PixelRect, type Pt, type Sheet, type Surface } from './sheet';

// ─── Canvases ────────────────────────────────────────────────────────────────────────────────────

export interface PaintEnv {
  core: PaperCore;
  documents: Readonly<Record<string, CaseDocument>>;
  /** A new canvas of a pixel size (the page's document by default). */
  canvas?: (width: number, height: number) => HTMLCanvasElement;
  cache?: RasterCache;
  /** Where sheetRasterLater has its sheets' textures painted (the page's worker pool by default). */
  textures?: TextureWorkers;
}

function newCanvas(env: PaintEnv, width: number, height: number): HTMLCanvasElement {
  if (env.canvas) return env.canvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

export function context2d(canvas: HTMLCanvasElement): CanvasRenderingContext2D {
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('2d canvas is not available');
  return ctx;
}

function pixels(length: number, scale: number): number {
  return Math.max(1, Math.round(length * scale));
}

export function tracePolygon(ctx: CanvasRenderingContext2D, points: readonly Pt[], closed = true): void {
  ctx.beginPath();
  points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
  if (closed) ctx.closePath();
}

function finish(ctx: CanvasRenderingContext2D, mark: { fill?: string; stroke?: string; width?: number }): void {
  if (mark.fill) {
    ctx.fillStyle = mark.fill;
    ctx.fill();
  }
  if (mark.stroke) {
    ctx.strokeStyle = mark.stroke;
    ctx.lineWidth = mark.width ?? 1;
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ctx.stroke();
  }
}

// ─── Surface lines ───────────────────────────────────────────────────────────────────────────────

interface Stroke {
  from: Pt;
  to: Pt;
  color: string;
  width: number;
}

/** The lines a surface draws over its paper (grid, rules, margin, folds), in document pixels. */
export function paperLines(surface: Surface, w: number, h: number): Stroke[] {
  const lines: Stroke[] = [];
  const { grid, rules, margin } = surface;
  if (grid && grid.step > 0) {
    for (let x = grid.offset; x < w; x += grid.step) lines.push({ from: [x, 0], to: [x, h], color: grid.color, width: grid.width });
    for (let y = grid.offset; y < h; y += grid.step) lines.push({ from: [0, y], to: [w, y], color: grid.color, width: grid.width });
  }
  if (rules && rules.step > 0) {
    for (let y = rules.start; y < h; y += rules.step) lines.push({ from: [0, y], to: [w, y], color: rules.color, width: rules.width });
  }
  if (margin) lines.push({ from: [margin.x, 0], to: [margin.x, h], color: margin.color, width: margin.width });
  for (const [x1, y1, x2, y2] of surface.folds ?? []) {
    const from: Pt = [x1 * w, y1 * h], to: Pt = [x2 * w, y2 * h];
    lines.push({ from, to, color: 'rgba(255, 255, 255, 0.43)', width: 3 });
    lines.push({ from: [from[0] + 3, from[1] + 3], to: [to[0] + 3, to[1] + 3], color: 'rgba(0, 0, 0, 0.11)', width: 4 });
  }
  return lines;
}

// Under the edge's clip every stroke costs about as much as the clip over the whole sheet, so
// runs of lines are stroked as one path where that gives the same bytes: lines of one colour and
// width, parallel to an axis, whose sides fall on whole pixels (each pixel they touch is covered
// whole) and that keep more than two pixels apart (no pixel is touched by two of them).
function drawLines(ctx: CanvasRenderingContext2D, lines: readonly Stroke[], scale: number): void {
  for (let i = 0; i < lines.length; ) {
    const first = lines[i]!;
    let end = i + 1;
    while (end < lines.length && joins(lines, i, end, scale)) end++;
    ctx.beginPath();
    for (let k = i; k < end; k++) {
      ctx.moveTo(...lines[k]!.from);
      ctx.lineTo(...lines[k]!.to);
    }
    ctx.strokeStyle = first.color;
    ctx.lineWidth = first.width;
    ctx.stroke();
    i = end;
  }
}

// The position across an axis-parallel line, or undefined for a slanted one.
function across(line: Stroke): number | undefined {
  if (line.from[0] === line.to[0]) return line.from[0];
  if (line.from[1] === line.to[1]) return line.from[1];
  return undefined;
}

const onPixels = (v: number) => Math.abs(v - Math.round(v)) < 1e-9;

function whole(line: Stroke, scale: number): boolean {
  const at = across(line);
  return at !== undefined && onPixels((at - line.width / 2) * scale) && onPixels((at + line.width / 2) * scale);
}

// Whether lines[next] can join the run lines[first..next-1] in one path.
function joins(lines: readonly Stroke[], first: number, next: number, scale: number): boolean {
  const line = lines[next]!, head = lines[first]!;
  if (line.color !== head.color || line.width !== head.width || !whole(line, scale) || !whole(head, scale)) return false;
  const vertical = (l: Stroke) => l.from[0] === l.to[0];
  for (let k = first; k < next; k++) {
    const other = lines[k]!;
    if (vertical(other) !== vertical(line) || Math.abs(across(other)! - across(line)!) * scale <= line.width * scale + 2) return false;
  }
  return true;
}

// ─── Marks ───────────────────────────────────────────────────────────────────────────────────────

function traceRoundRect(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, radius: number): void {
  const r = Math.max(0, Math.min(radius, w / 2, h / 2));
  ctx.beginPath();
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

function drawRect(ctx: CanvasRenderingContext2D, m: Extract<Mark, { type: 'rect' }>): void {
  ctx.translate(m.x + m.w / 2, m.y + m.h / 2);
  ctx.rotate(((m.rot ?? 0) * Math.PI) / 180);
  traceRoundRect(ctx, -m.w / 2, -m.h / 2, m.w, m.h, m.radius ?? 0);
  finish(ctx, m);
}

// An uneven rubber stamp: painted alone on a square that holds it at any rotation, its ink thinned
// pixel by pixel by the core, then laid onto the sheet.
function drawRoughRect(ctx: CanvasRenderingContext2D, m: Extract<Mark, { type: 'rect' }>, scale: number, env: PaintEnv): void {
  const side = Math.hypot(m.w, m.h) + 2 * (m.width ?? 1);
  const size = pixels(side, scale);
  const square = newCanvas(env, size, size);
  const sq = context2d(square);
  sq.scale(scale, scale);
  sq.translate(side / 2, side / 2);
  sq.rotate(((m.rot ?? 0) * Math.PI) / 180);
  traceRoundRect(sq, -m.w / 2, -m.h / 2, m.w, m.h, m.radius ?? 0);
  finish(sq, m);
  const image = sq.getImageData(0, 0, size, size);
  env.core.roughStamp(image.data, m.rough ?? 1, m.seed ?? 1);
  sq.putImageData(image, 0, 0);
  ctx.drawImage(square, m.x + m.w / 2 - side / 2, m.y + m.h / 2 - side / 2, side, side);
}

// The core hands the texture over in its own memory; putImageData copies it from there once.
function textureCanvas(surface: Surface, w: number, h: number, scale: number, env: PaintEnv): HTMLCanvasElement {
  const canvas = newCanvas(env, pixels(w, scale), pixels(h, scale));
  const ctx = context2d(canvas);
  env.core.paintPaper(surface, w, h, scale, (image) => ctx.putImageData(image, 0, 0));
  return canvas;
}

export function drawMark(ctx: CanvasRenderingContext2D, mark: Mark, scale: number, env: PaintEnv): void {
  ctx.save();
  switch (mark.type) {
    case 'line':
      tracePolygon(ctx, mark.points, mark.closed === true);
      finish(ctx, mark);
      break;
    case 'ellipse':
      ctx.beginPath();
      ctx.ellipse(mark.cx, mark.cy, Math.abs(mark.rx), Math.abs(mark.ry), 0, 0, Math.PI * 2);
      finish(ctx, mark);
      break;
    case 'rect':
      if (mark.rough === undefined) drawRect(ctx, mark);
      else drawRoughRect(ctx, mark, scale, env);
      break;
    case 'patch':
      ctx.drawImage(textureCanvas(mark.surface, mark.w, mark.h, scale, env), mark.x, mark.y, mark.w, mark.h);
      ctx.translate(mark.x, mark.y);
      for (const inner of mark.marks ?? []) drawMark(ctx, inner, scale, env);
      break;
  }
  ctx.restore();
}

// ─── Sheets ──────────────────────────────────────────────────────────────────────────────────────

/** A document painted as paper at a raster scale, with or without its overlay marks. */
export function renderSheet(sheet: Sheet, scale: number, withOverlay: boolean, env: PaintEnv): HTMLCanvasElement {
  const { canvas, ctx, put } = sheetCanvas(sheet, scale, env);
  if (sheet.surface) paintHere(env.core, sheet.surface, sheet.size[0], sheet.size[1], scale, put);
  drawSheet(ctx, sheet, scale, withOverlay, env, edgeCut(sheet, scale, env));
  return canvas;
}

/**
 * The same sheet with its texture painted by `textures` meanwhile, band by band, or on the page
 * where they cannot. Only the texture is painted elsewhere: everything over it is drawn here,
 * once it is all in place, in the same order, so the pixels are renderSheet's.
 */
export async function renderSheetLater(
  sheet: Sheet,
  scale: number,
  withOverlay: boolean,
  env: PaintEnv,
  textures: TextureWorkers | undefined,
): Promise<HTMLCanvasElement> {
  const { canvas, ctx, put } = sheetCanvas(sheet, scale, env);
  const [w, h] = sheet.size;
  const { surface } = sheet;
  const painting = surface && textures && !textures.broken ? textures.paint(surface, w, h, scale, canvas.height, put) : undefined;
  const cut = edgeCut(sheet, scale, env);
  if (painting) await painting.catch(() => paintHere(env.core, surface, w, h, scale, put));
  else if (surface) paintHere(env.core, surface, w, h, scale, put);
  drawSheet(ctx, sheet, scale, withOverlay, env, cut);
  return canvas;
}

function sheetCanvas(sheet: Sheet, scale: number, env: PaintEnv): { canvas: HTMLCanvasElement; ctx: CanvasRenderingContext2D; put: PutBand } {
  const canvas = newCanvas(env, pixels(sheet.size[0], scale), pixels(sheet.size[1], scale));
  const ctx = context2d(canvas);
  return { canvas, ctx, put: (image, first) => ctx.putImageData(image, 0, first) };
}

// Steps 2 to 5 of a sheet, over its texture (already on the canvas) or on a bare canvas; `paper`
// fills a sheet with a surface whose texture is not there (a preview's).
function drawSheet(ctx: CanvasRenderingContext2D, sheet: Sheet, scale: number, withOverlay: boolean, env: PaintEnv, cut: EdgeCut, paper?: string): void {
  const [w, h] = sheet.size;
  ctx.scale(scale, scale);
  ctx.save();
  tracePolygon(ctx, cut.edge.points);
  ctx.clip();
  const flat = sheet.surface ? paper : FLAT_PAPER;
  if (flat) {
    ctx.fillStyle = flat;
    ctx.fillRect(0, 0, w, h);
  }
  if (sheet.surface) drawLines(ctx, paperLines(sheet.surface, w, h), scale);
  for (const mark of sheet.marks ?? []) drawMark(ctx, mark, scale, env);
  if (withOverlay) for (const mark of sheet.overlay ?? []) drawMark(ctx, mark, scale, env);
  ctx.restore();
  cutEdge(ctx, cut);
}

/**
 * What cuts a sheet at a raster scale out of its canvas: the edge polygon filled on a canvas of
 * its own, and the strips of pixels around the inner rectangle that the edge covers whole.
 */
interface EdgeCut {
  edge: PaperOutline;
  mask: HTMLCanvasElement;
  strips: PixelRect[];
}

// The mask is most of the cut's time (a canvas of the sheet's size, filled), and needs nothing of
// the sheet's own pixels, so it is made first: while the workers paint the texture. The edge is
// filled over the whole canvas, never within a strip alone: clipped to a strip, the edge's sloping
// sides would be anti-aliased a little differently.
function edgeCut(sheet: Sheet, scale: number, env: PaintEnv): EdgeCut {
  const [w, h] = sheet.size;
  const edge = env.core.paperOutline(w, h, sheet.outline ?? null);
  const width = pixels(w, scale), height = pixels(h, scale);
  const mask = newCanvas(env, width, height);
  const ctx = context2d(mask);
  ctx.scale(scale, scale);
  tracePolygon(ctx, edge.points);
  ctx.fillStyle = '#000';
  ctx.fill();
  return { edge, mask, strips: stripsAround(width, height, innerRect(edge.points, scale)) };
}

// The pixels outside a rectangle that lies inside the edge (all of them when there is none).
function stripsAround(width: number, height: number, inner: PixelRect | undefined): PixelRect[] {
  if (!inner) return [{ x0: 0, y0: 0, x1: width, y1: height }];
  const strips: PixelRect[] = [
    { x0: 0, y0: 0, x1: width, y1: inner.y0 },
    { x0: 0, y0: inner.y1, x1: width, y1: height },
    { x0: 0, y0: inner.y0, x1: inner.x0, y1: inner.y1 },
    { x0: inner.x1, y0: inner.y0, x1: width, y1: inner.y1 },
  ];
  return strips.filter((r) => r.x0 < r.x1 && r.y0 < r.y1);
}

// Everything outside the edge goes, and the holes go through paper, marks and overlay alike.
// Inside the inner rectangle the mask is opaque and would change nothing, so only the strips
// around it are cut, which takes a tenth of cutting the whole sheet. The mask's memory goes back
// at once.
function cutEdge(ctx: CanvasRenderingContext2D, cut: EdgeCut): void {
  ctx.save();
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'destination-in';
  for (const { x0, y0, x1, y1 } of cut.strips) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.drawImage(cut.mask, 0, 0);
    ctx.restore();
  }
  ctx.restore();
  cut.mask.width = cut.mask.height = 0;
  ctx.globalCompositeOperation = 'destination-out';
  ctx.fillStyle = '#000';
  for (const [x, y, r] of cut.edge.holes) {
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.restore();
}

// ─── Cached rasters ──────────────────────────────────────────────────────────────────────────────

export function asRaster(canvas: HTMLCanvasElement): Raster {
  return { width: canvas.width, height: canvas.height, image: canvas };
}

/** The painted raster of a document at a raster scale, from the page's cache when it has one. */
export function sheetRaster(id: string, scale: number, env: PaintEnv): Raster {
  const cache = env.cache ?? pageRasters;
  return cache.get(id, scale, () => {
    const sheet = sheetOf(env.documents, id);
    const source = sheet.crop ? cropSource(env.documents, sheet) : undefined;
    if (!source || !sheet.crop) return asRaster(renderSheet(sheet, scale, true, env));
    return cropRaster(sheet, source, () => cache.get(plainKey(sheet), scale, () => asRaster(renderSheet(source, scale, false, env))), scale, env);
  });
}

/**
 * The same raster with the paper textures painted off the page's thread (sheetRaster's pixels,
 * later): from the cache when it has one, else shared by every caller until it is painted.
 */
export function sheetRasterLater(id: string, scale: number, env: PaintEnv): Promise<Raster> {
  const cache = env.cache ?? pageRasters;
  const textures = 'textures' in env ? env.textures : pageTextures;
  return cache.load(id, scale, async () => {
    const sheet = sheetOf(env.documents, id);
    const source = sheet.crop ? cropSource(env.documents, sheet) : undefined;
    if (!source || !sheet.crop) return asRaster(await renderSheetLater(sheet, scale, true, env, textures));
    const plain = await cache.load(plainKey(sheet), scale, async () => asRaster(await renderSheetLater(source, scale, false, env, textures)));
    return cropRaster(sheet, source, () => plain, scale, env);
  });
}

/**
 * What a document shows while its raster at `scale` is painted: its raster at a lower scale when
 * the cache has one, else its sheet at `previewScale` with the paper's base colour in place of
 * the texture (lines, marks and edge as painted). Such a preview is not cached.
 */
export function previewRaster(id: string, scale: number, previewScale: number, env: PaintEnv): Raster {
  const cache = env.cache ?? pageRasters;
  const lower = rasterScales.filter((s) => s < scale).reverse();
  for (const s of lower) {
    const raster = cache.peek(id, s);
    if (raster) return raster;
  }
  const sheet = sheetOf(env.documents, id);
  const source = sheet.crop ? cropSource(env.documents, sheet) : undefined;
  const flat = (paper: Sheet, withOverlay: boolean) => {
    const { canvas, ctx } = sheetCanvas(paper, previewScale, env);
    drawSheet(ctx, paper, previewScale, withOverlay, env, edgeCut(paper, previewScale, env), paper.surface && baseColour(paper.surface));
    return asRaster(canvas);
  };
  if (!source || !sheet.crop) return flat(sheet, true);
  return cropRaster(sheet, source, () => flat(source, false), previewScale, env);
}

function baseColour(surface: Surface): string {
  const [r, g, b] = surface.base ?? [244, 241, 234];
  return `rgb(${r}, ${g}, ${b})`;
}

// The source without its overlay: a torn piece shows the note's paper and text, not its tape.
function plainKey(sheet: Sheet): string {
  return `${sheet.crop!.of}#plain`;
}

function cropRaster(sheet: Sheet, source: Sheet, plain: () => Raster, scale: number, env: PaintEnv): Raster {
  const [w, h] = sheet.size;
  const canvas = newCanvas(env, pixels(w, scale), pixels(h, scale));
  const ctx = context2d(canvas);
  const { minX, minY } = boundsOf(sheet.crop!.outline);
  ctx.scale(scale, scale);
  ctx.translate(-minX, -minY);
  tracePolygon(ctx, sheet.crop!.outline);
  ctx.clip();
  ctx.drawImage(plain().image, 0, 0, source.size[0], source.size[1]);
  return asRaster(canvas);
}
