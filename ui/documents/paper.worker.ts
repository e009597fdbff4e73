// A worker of the paper texture pool (texture.ts): its own instance of the core, loaded once and
// kept for the page's life, paints bands of a texture's rows and hands each band's bytes back as
// a transferred buffer (no second copy).

import createVelmoraCore from '$core';
import type { BandReply, BandRequest } from './texture';

const scope = self as unknown as { postMessage(message: BandReply, transfer?: Transferable[]): void };
const core = createVelmoraCore();

self.onmessage = async (event: MessageEvent<BandRequest>) => {
  const { job, surface, w, h, scale, rows } = event.data;
  try {
    const paper = await core;
    const start = performance.now();
    const band = paper.paintPaper(surface, w, h, scale, (image) => ({ width: image.width, height: image.height, pixels: image.data.slice().buffer }), rows);
    scope.postMessage({ job, first: rows.first, ...band, ms: performance.now() - start }, [band.pixels]);
  } catch (error) {
    scope.postMessage({ job, first: rows.first, error: error instanceof Error ? error.message : String(error) });
  }
};
