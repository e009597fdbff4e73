// A sheet painted the plain way, as the reference that the painter's short cuts must equal byte
// for byte: the texture put whole, every surface line stroked alone under the edge's clip, the
// marks, and the edge cut by filling it over the whole canvas.

import type { PaperCore } from '$core';
import type { CaseDocument } from '$runtime/game/case';
import { context2d, drawMark, paperLines, tracePolygon } from '../painter';
import { FLAT_PAPER, type Sheet } from '../sheet';
import { paintHere } from '../texture';

export function plainSheet(sheet: Sheet, scale: number, env: { core: PaperCore; documents: Readonly<Record<string, CaseDocument>> }): HTMLCanvasElement {
  const [w, h] = sheet.size;
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.round(w * scale));
  canvas.height = Math.max(1, Math.round(h * scale));
  const ctx = context2d(canvas);
  if (sheet.surface) paintHere(env.core, sheet.surface, w, h, scale, (image, first) => ctx.putImageData(image, 0, first));
  const edge = env.core.paperOutline(w, h, sheet.outline ?? null);
  ctx.scale(scale, scale);
  ctx.save();
  tracePolygon(ctx, edge.points);
  ctx.clip();
  if (!sheet.surface) {
    ctx.fillStyle = FLAT_PAPER;
    ctx.fillRect(0, 0, w, h);
  }
  for (const line of sheet.surface ? paperLines(sheet.surface, w, h) : []) {
    tracePolygon(ctx, [line.from, line.to], false);
    ctx.strokeStyle = line.color;
    ctx.lineWidth = line.width;
    ctx.stroke();
  }
  for (const mark of [...(sheet.marks ?? []), ...(sheet.overlay ?? [])]) drawMark(ctx, mark, scale, env);
  ctx.restore();
  ctx.globalCompositeOperation = 'destination-in';
  tracePolygon(ctx, edge.points);
  ctx.fill();
  ctx.globalCompositeOperation = 'destination-out';
  for (const [x, y, r] of edge.holes) {
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.fill();
  }
  return canvas;
}
