// Paints a document's sheet onto a canvas: the core's paper texture and edge, the surface lines,
// the marks, the overlay and the punched holes.
//
// Sections: canvases · surface lines · marks · sheets · cached rasters.
//
// The paper texture is put straight onto the sheet's canvas, which has exactly its pixel size;
// lines and marks are drawn inside the edge clip; at the end everything outside the edge polygon
// is cut away and the holes punched out. That saves a full-size intermediate canvas per sheet.

import type { CaseDocument } from '$runtime/game/case';
import type { PaperCore, PaperOutline } from '$core';
import { pageRasters, type Raster, type RasterCache } from './raster';
import { boundsOf, cropSource, FLAT_PAPER, sheetOf, type Mark, type Pt, type Sheet, type Surface } from './sheet';

// ─── Canvases ────────────────────────────────────────────────────────────────────────────────────

export interface PaintEnv {
  core: PaperCore;
  documents: Readonly<Record<string, CaseDocument>>;
  /** A new canvas of a pixel size (the page's document by default). */
  canvas?: (width: number, height: number) => HTMLCanvasElement;
  cache?: RasterCache;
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

function tracePolygon(ctx: CanvasRenderingContext2D, points: readonly Pt[], closed = true): void {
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

function drawLines(ctx: CanvasRenderingContext2D, lines: readonly Stroke[]): void {
  for (const line of lines) {
    tracePolygon(ctx, [line.from, line.to], false);
    ctx.strokeStyle = line.color;
    ctx.lineWidth = line.width;
    ctx.stroke();
  }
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
  const [w, h] = sheet.size;
  const canvas = newCanvas(env, pixels(w, scale), pixels(h, scale));
  const ctx = context2d(canvas);
  const edge: PaperOutline = env.core.paperOutline(w, h, sheet.outline ?? null);
  if (sheet.surface) env.core.paintPaper(sheet.surface, w, h, scale, (image) => ctx.putImageData(image, 0, 0));
  ctx.scale(scale, scale);
  ctx.save();
  tracePolygon(ctx, edge.points);
  ctx.clip();
  if (sheet.surface) drawLines(ctx, paperLines(sheet.surface, w, h));
  else {
    ctx.fillStyle = FLAT_PAPER;
    ctx.fillRect(0, 0, w, h);
  }
  for (const mark of sheet.marks ?? []) drawMark(ctx, mark, scale, env);
  if (withOverlay) for (const mark of sheet.overlay ?? []) drawMark(ctx, mark, scale, env);
  ctx.restore();
  cutEdge(ctx, edge);
  return canvas;
}

// Everything outside the edge goes, and the holes go through paper, marks and overlay alike.
function cutEdge(ctx: CanvasRenderingContext2D, edge: PaperOutline): void {
  ctx.save();
  ctx.globalCompositeOperation = 'destination-in';
  tracePolygon(ctx, edge.points);
  ctx.fillStyle = '#000';
  ctx.fill();
  ctx.globalCompositeOperation = 'destination-out';
  for (const [x, y, r] of edge.holes) {
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.restore();
}

// ─── Cached rasters ──────────────────────────────────────────────────────────────────────────────

function asRaster(canvas: HTMLCanvasElement): Raster {
  return { width: canvas.width, height: canvas.height, image: canvas };
}

/** The painted raster of a document at a raster scale, from the page's cache when it has one. */
export function sheetRaster(id: string, scale: number, env: PaintEnv): Raster {
  const cache = env.cache ?? pageRasters;
  return cache.get(id, scale, () => {
    const sheet = sheetOf(env.documents, id);
    const source = sheet.crop ? cropSource(env.documents, sheet) : undefined;
    if (!source || !sheet.crop) return asRaster(renderSheet(sheet, scale, true, env));
    const [w, h] = sheet.size;
    const canvas = newCanvas(env, pixels(w, scale), pixels(h, scale));
    const ctx = context2d(canvas);
    const { minX, minY } = boundsOf(sheet.crop.outline);
    ctx.scale(scale, scale);
    ctx.translate(-minX, -minY);
    tracePolygon(ctx, sheet.crop.outline);
    ctx.clip();
    // The source without its overlay: a torn piece shows the note's paper and text, not its tape.
    const plain = cache.get(`${sheet.crop.of}#plain`, scale, () => asRaster(renderSheet(source, scale, false, env)));
    ctx.drawImage(plain.image, 0, 0, source.size[0], source.size[1]);
    return asRaster(canvas);
  });
}
