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
import { shippedOptions } from '../../../assets/web/game/config';
import type { Modal } from '$runtime/game/types';
import PhoneView from '$content/quorril/views/PhoneView.svelte';
import Harness from '../../puzzles/testing/Harness.svelte';
import { fontRoles as ROLES } from '$content/web/fonts';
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
if (benchId) bench(benchId, Number(query.get('scale') ?? 2), Number(query.get('runs') ?? 10));
else {
  const show = query.get('show') ?? 'doc:note1';
  mount(Harness, { target, props: { runtime, view: Gallery, props: { modal: modalOf(show) } } });
}
window.galleryReady = true;
