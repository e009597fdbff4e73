// The documents' gallery and paint bench: the shipped case's documents, puzzles and case file in
// the real runtime, without the rest of the game page (so it works before every photo exists).
//
//   ?show=doc:note1 | puzzle:backpack | casefile     one dialog, for a look or a screenshot
//   ?bench=note5&scale=2&runs=10                      paint timings, in window.benchResult
//   ?same=1&scales=0.5,2                              every document's raster painted on the page
//                                                      and with the texture workers, and painted the
//                                                      plain way (plain.ts), the bytes that differ
//                                                      per document in window.sameResult

import '../../fonts/fonts.css';
import '../../../runtime/platform/theme.css';
import '../../controls/tokens.css';
import { mount } from 'svelte';
import createVelmoraCore from '$core';
import { createRuntime } from '$runtime/game/runtime.svelte';
import { createBrowserPlatform } from '$runtime/platform/browser';
import { shippedOptions } from '../../../assets/web/game/config';
import type { Modal } from '$runtime/game/types';
import PhoneView from '$content/quorril/views/PhoneView.svelte';
import Harness from '../../puzzles/testing/Harness.svelte';
import { fontRoles as ROLES } from '$content/web/fonts';
import Gallery from './Gallery.svelte';
import { asRaster, previewRaster, renderSheet, sheetRaster, sheetRasterLater } from '../painter';
import { plainSheet } from './plain';
import { sheetOf } from '../sheet';
import { previewScale, RasterCache, type Raster } from '../raster';
import { poolSize, textureWorker, TextureWorkers } from '../texture';

declare global {
  interface Window {
    benchResult?: unknown;
    sameResult?: unknown;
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

// Reading one pixel back waits for the canvas to finish drawing.
function drawn(raster: Raster): void {
  (raster.image as HTMLCanvasElement).getContext('2d')?.getImageData(0, 0, 1, 1);
}

async function bench(id: string, scale: number, runs: number): Promise<void> {
  const env = { core: runtime.core, documents: runtime.game.documents };
  const sorted = (list: number[]) => [...list].sort((a, b) => a - b);
  const median = (list: number[]) => sorted(list)[Math.floor(list.length / 2)]!;
  // The page's way of painting before the workers: everything on the page, at once.
  const onPage: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    drawn(sheetRaster(id, scale, { ...env, cache: new RasterCache() }));
    onPage.push(performance.now() - start);
  }
  const texture: number[] = [];
  const doc = runtime.game.documents[id] as unknown as { size: [number, number]; surface: unknown };
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    runtime.core.paperTexture(doc.surface, doc.size[0], doc.size[1], scale);
    texture.push(performance.now() - start);
  }
  // The Paper view's way: the preview at once, the raster with its texture from the workers.
  const bands: number[] = [];
  const textures = new TextureWorkers(poolSize(), () => {
    const worker = textureWorker();
    worker.addEventListener('message', (event: MessageEvent<{ ms?: number }>) => void (event.data.ms !== undefined && bands.push(event.data.ms)));
    return worker;
  });
  const open = async () => {
    const cache = new RasterCache();
    const start = performance.now();
    const preview = previewScale(doc.size, scale, cache, id);
    if (preview !== undefined) drawn(previewRaster(id, scale, preview, { ...env, cache }));
    const first = performance.now() - start;
    drawn(await sheetRasterLater(id, scale, { ...env, cache, textures }));
    return { first, complete: performance.now() - start };
  };
  const cold = await open();
  bands.length = 0;
  const opens: { first: number; complete: number }[] = [];
  for (let i = 0; i < runs; i++) opens.push(await open());
  window.benchResult = {
    id,
    scale,
    runs,
    medianMs: median(onPage),
    minMs: sorted(onPage)[0],
    textureMedianMs: median(texture),
    times: onPage,
    workers: poolSize(),
    coldCompleteMs: cold.complete,
    firstPaintMedianMs: median(opens.map((o) => o.first)),
    completeMedianMs: median(opens.map((o) => o.complete)),
    bandMedianMs: median(bands),
    bandMaxMs: sorted(bands).at(-1),
  };
}

function bytesOf(raster: Raster): Uint8ClampedArray {
  return (raster.image as HTMLCanvasElement).getContext('2d')!.getImageData(0, 0, raster.width, raster.height).data;
}

async function same(scales: number[]): Promise<void> {
  const env = { core: runtime.core, documents: runtime.game.documents };
  // Bands that came back painted: a texture the page painted instead proves nothing.
  let bands = 0;
  const textures = new TextureWorkers(poolSize(), () => {
    const worker = textureWorker();
    worker.addEventListener('message', (event: MessageEvent<{ pixels?: ArrayBuffer }>) => void (event.data.pixels && bands++));
    return worker;
  });
  const differ = (a: Uint8ClampedArray, b: Uint8ClampedArray) => {
    let count = Math.abs(a.length - b.length);
    for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) count++;
    return count;
  };
  const differing: Record<string, number> = {};
  const fromPlain: Record<string, number> = {};
  for (const [id, doc] of Object.entries(runtime.game.documents)) {
    if (doc.photo) continue;
    for (const scale of scales) {
      const here = bytesOf(sheetRaster(id, scale, { ...env, cache: new RasterCache() }));
      const there = bytesOf(await sheetRasterLater(id, scale, { ...env, cache: new RasterCache(), textures }));
      differing[`${id}@${scale}`] = differ(here, there);
      const sheet = sheetOf(env.documents, id);
      if (sheet.crop) continue;
      const plain = plainSheet(sheet, scale, env);
      fromPlain[`${id}@${scale}`] = differ(bytesOf(asRaster(renderSheet(sheet, scale, true, env))), bytesOf(asRaster(plain)));
    }
  }
  window.sameResult = { bands, differing, fromPlain };
}

const target = document.getElementById('app')!;
const benchId = query.get('bench');
if (query.get('same')) await same((query.get('scales') ?? '0.5,2').split(',').map(Number));
else if (benchId) await bench(benchId, Number(query.get('scale') ?? 2), Number(query.get('runs') ?? 10));
else {
  const show = query.get('show') ?? 'doc:note1';
  mount(Harness, { target, props: { runtime, view: Gallery, props: { modal: modalOf(show) } } });
}
window.galleryReady = true;
