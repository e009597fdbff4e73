// The documents' gallery and paint bench: the shipped case's documents, puzzles and case file in
// the real runtime, without the rest of the game page (so it works before every photo exists).
//
//   ?show=doc:note1 | puzzle:backpack | casefile     one dialog, for a look or a screenshot
//   ?bench=note5&scale=2&runs=10                      paint timings, in window.benchResult

import '../../fonts/fonts.css';
import '../../../runtime/platform/theme.css';
import '../../controls/tokens.css';
import { mount } from 'svelte';
import createVelmoraCore from '$core';
import { createRuntime } from '$runtime/game/runtime.svelte';
import { createBrowserPlatform } from '$runtime/platform/browser';
import { shippedOptions } from '$runtime/config';
import type { Modal } from '$runtime/game/types';
import PhoneView from '$content/quorril/views/PhoneView.svelte';
import Harness from '../../puzzles/testing/Harness.svelte';
import { ROLES } from './roles';
import Gallery from './Gallery.svelte';
import { sheetRaster } from '../painter';
import { RasterCache } from '../raster';

declare global {
  interface Window {
    benchResult?: unknown;
    galleryReady?: boolean;
  }
}

const query = new URLSearchParams(location.search);
const core = await createVelmoraCore();
const options = shippedOptions(core, createBrowserPlatform(), {});
const runtime = createRuntime({
  ...options,
  // The media build fills the role table; until then the gallery shows the families of the design.
  fonts: Object.keys(options.fonts ?? {}).length > 0 ? options.fonts : ROLES,
  views: { puzzles: { 'quorril.phone': PhoneView } },
});
runtime.locale = query.get('locale') ?? 'en-US';
runtime.screen = 'play';

function modalOf(show: string): Modal {
  if (show.startsWith('doc:')) return { type: 'doc', title: `item.${show.slice(4)}.name`, pages: show.split(','), caption: '' };
  if (show.startsWith('puzzle:')) return { type: 'puzzle', id: show.slice(7) };
  return { type: 'casefile' };
}

function bench(id: string, scale: number, runs: number): void {
  const env = { core: runtime.core, documents: runtime.game.documents };
  const times: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    const raster = sheetRaster(id, scale, { ...env, cache: new RasterCache() });
    // Reading one pixel back waits for the canvas to finish drawing.
    (raster.image as HTMLCanvasElement).getContext('2d')?.getImageData(0, 0, 1, 1);
    times.push(performance.now() - start);
  }
  const texture: number[] = [];
  const doc = runtime.game.documents[id] as unknown as { size: [number, number]; surface: unknown };
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    runtime.core.paperTexture(doc.surface, doc.size[0], doc.size[1], scale);
    texture.push(performance.now() - start);
  }
  const sorted = (list: number[]) => [...list].sort((a, b) => a - b);
  const median = (list: number[]) => sorted(list)[Math.floor(list.length / 2)]!;
  window.benchResult = { id, scale, runs, medianMs: median(times), minMs: sorted(times)[0], textureMedianMs: median(texture), times };
}

const target = document.getElementById('app')!;
const benchId = query.get('bench');
if (query.get('profile') || query.get('exp')) {} else if (benchId) bench(benchId, Number(query.get('scale') ?? 2), Number(query.get('runs') ?? 10));
else {
  const show = query.get('show') ?? 'doc:note1';
  mount(Harness, { target, props: { runtime, view: Gallery, props: { modal: modalOf(show) } } });
}
// temporary profile, appended to main.ts
import { paperLines } from '../painter';
function profileStages(id: string, scale: number, runs: number): void {
  const doc = runtime.game.documents[id] as unknown as { size: [number, number]; surface: Record<string, unknown>; outline: unknown };
  const [w, h] = doc.size;
  const stages: Record<string, number[]> = {};
  const t = (name: string, start: number) => (stages[name] ??= []).push(performance.now() - start);
  for (let i = 0; i < runs; i++) {
    let s = performance.now();
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(w * scale);
    canvas.height = Math.round(h * scale);
    const ctx = canvas.getContext('2d')!;
    const edge = runtime.core.paperOutline(w, h, doc.outline ?? null);
    t('canvas+outline', s); s = performance.now();
    const tex = runtime.core.paperTexture(doc.surface, w, h, scale);
    t('texture', s); s = performance.now();
    const img = new ImageData(tex.data, tex.width, tex.height);
    t('imagedata', s); s = performance.now();
    ctx.putImageData(img, 0, 0);
    ctx.getImageData(0, 0, 1, 1);
    t('put', s); s = performance.now();
    ctx.scale(scale, scale);
    ctx.save();
    ctx.beginPath(); edge.points.forEach(([x, y], k) => (k === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y))); ctx.closePath();
    ctx.clip();
    for (const line of paperLines(doc.surface as never, w, h)) {
      ctx.beginPath(); ctx.moveTo(...line.from); ctx.lineTo(...line.to);
      ctx.strokeStyle = line.color; ctx.lineWidth = line.width; ctx.stroke();
    }
    ctx.restore();
    ctx.getImageData(0, 0, 1, 1);
    t('lines', s); s = performance.now();
    ctx.save();
    ctx.globalCompositeOperation = 'destination-in';
    ctx.beginPath(); edge.points.forEach(([x, y], k) => (k === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y))); ctx.closePath();
    ctx.fillStyle = '#000'; ctx.fill();
    ctx.globalCompositeOperation = 'destination-out';
    for (const [x, y, r] of edge.holes) { ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.fill(); }
    ctx.restore();
    ctx.getImageData(0, 0, 1, 1);
    t('cut', s); s = performance.now();
    const c2 = document.createElement('canvas'); c2.width = canvas.width; c2.height = canvas.height;
    c2.getContext('2d')!.drawImage(canvas, 0, 0); c2.getContext('2d')!.getImageData(0, 0, 1, 1);
    t('copy-to-view', s);
  }
  const median = (list: number[]) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)]!;
  window.benchResult = Object.fromEntries(Object.entries(stages).map(([k, v]) => [k, median(v)]));
}
const profId = query.get('profile');
if (profId) profileStages(profId, Number(query.get('scale') ?? 2), Number(query.get('runs') ?? 10));

function experiments(id: string, scale: number, runs: number): void {
  const doc = runtime.game.documents[id] as unknown as { size: [number, number]; surface: Record<string, unknown>; outline: unknown };
  const [w, h] = doc.size;
  const W = Math.round(w * scale), H = Math.round(h * scale);
  const tex = runtime.core.paperTexture(doc.surface, w, h, scale);
  const edge = runtime.core.paperOutline(w, h, doc.outline ?? null);
  const lines = paperLines(doc.surface as never, w, h);
  const stages: Record<string, number[]> = {};
  const fresh = () => { const c = document.createElement('canvas'); c.width = W; c.height = H; const ctx = c.getContext('2d')!; ctx.putImageData(new ImageData(tex.data, W, H), 0, 0); ctx.getImageData(0,0,1,1); return ctx; };
  const drawLines = (ctx: CanvasRenderingContext2D) => { for (const line of lines) { ctx.beginPath(); ctx.moveTo(...line.from); ctx.lineTo(...line.to); ctx.strokeStyle = line.color; ctx.lineWidth = line.width; ctx.stroke(); } };
  const poly = (ctx: CanvasRenderingContext2D) => { ctx.beginPath(); edge.points.forEach(([x, y], k) => (k === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y))); ctx.closePath(); };
  const variants: Record<string, (ctx: CanvasRenderingContext2D) => void> = {
    noop: () => {},
    linesNoClip: (ctx) => { ctx.scale(scale, scale); drawLines(ctx); },
    linesClip: (ctx) => { ctx.scale(scale, scale); poly(ctx); ctx.clip(); drawLines(ctx); },
    linesAtop: (ctx) => { ctx.scale(scale, scale); ctx.globalCompositeOperation = 'source-atop'; drawLines(ctx); },
    linesOnePath: (ctx) => { ctx.scale(scale, scale); ctx.globalCompositeOperation = 'source-atop'; ctx.beginPath(); for (const l of lines) { ctx.moveTo(...l.from); ctx.lineTo(...l.to);} ctx.strokeStyle = lines[0]!.color; ctx.lineWidth = 2; ctx.stroke(); },
    destIn: (ctx) => { ctx.scale(scale, scale); ctx.globalCompositeOperation = 'destination-in'; poly(ctx); ctx.fill(); },
    holes: (ctx) => { ctx.scale(scale, scale); ctx.globalCompositeOperation = 'destination-out'; for (const [x, y, r] of edge.holes) { ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.fill(); } },
    put: (ctx) => { ctx.putImageData(new ImageData(tex.data, W, H), 0, 0); },
    putCopy: (ctx) => { const im = new ImageData(W, H); im.data.set(tex.data); ctx.putImageData(im, 0, 0); },
    copyOnly: () => { const im = new ImageData(W, H); im.data.set(tex.data); },
    drawImageToView: (ctx) => { const c2 = document.createElement('canvas'); c2.width = W; c2.height = H; c2.getContext('2d')!.drawImage(ctx.canvas, 0, 0); c2.getContext('2d')!.getImageData(0,0,1,1); },
  };
  for (let i = 0; i < runs; i++) {
    for (const [name, f] of Object.entries(variants)) {
      const ctx = fresh();
      const s = performance.now();
      f(ctx);
      ctx.getImageData(0, 0, 1, 1);
      (stages[name] ??= []).push(performance.now() - s);
    }
  }
  const median = (list: number[]) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)]!;
  window.benchResult = Object.fromEntries(Object.entries(stages).map(([k, v]) => [k, median(v)]));
}
if (query.get('exp')) experiments(query.get('exp')!, Number(query.get('scale') ?? 2), Number(query.get('runs') ?? 10));

window.galleryReady = true;
