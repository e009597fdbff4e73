// The paper textures of large sheets, painted off the page's thread: a pool of workers, each with
// its own instance of the core, paints horizontal bands of a texture at the same time. Every pixel
// row of a texture depends on its own row only, so the bands need no overlap and join into the
// same bytes as one texture painted whole; each band is put onto the canvas as it arrives.
//
// The workers start on the first texture and stop after a while without one: each holds a core
// of its own (about 9 MiB a worker), which an idle page need not keep. Where a worker cannot
// start (no workers, or a page that refuses them), the core on the page paints the texture.

import type { PaperCore, PaperRows } from '$core';

/** What a worker is asked: rows of the texture of a surface. */
export interface BandRequest {
  job: number;
  surface: unknown;
  w: number;
  h: number;
  scale: number;
  rows: PaperRows;
}

/** What it answers: the band's RGBA bytes and the milliseconds they took, or the core's fault. */
export type BandReply =
  | { job: number; first: number; width: number; height: number; pixels: ArrayBuffer; ms: number }
  | { job: number; first: number; error: string };

/** Puts one band of a texture, `first` rows down, onto its canvas. */
export type PutBand = (image: ImageData, first: number) => void;

/** The bands of a raster `height` rows high for `count` workers: as even as whole rows allow. */
export function bandsOf(height: number, count: number): PaperRows[] {
  const size = Math.ceil(height / Math.max(1, count));
  const bands: PaperRows[] = [];
  for (let first = 0; first < height; first += size) bands.push({ first, count: Math.min(size, height - first) });
  return bands;
}

interface Job {
  left: number;
  put: PutBand;
  resolve: () => void;
  reject: (error: Error) => void;
}

/** How long the workers stay without a texture to paint. */
export const IDLE_MS = 30_000;

/** A pool of texture workers; `start` makes one worker. */
export class TextureWorkers {
  readonly #start: () => Worker;
  readonly #size: number;
  #workers: Worker[] | undefined;
  #broken = false;
  #next = 1;
  #idle: ReturnType<typeof setTimeout> | undefined;
  readonly #jobs = new Map<number, Job>();

  constructor(size: number, start: () => Worker) {
    this.#size = Math.max(1, size);
    this.#start = start;
  }

  /** How many workers are running. */
  get running(): number {
    return this.#workers?.length ?? 0;
  }

  /** Whether the pool has failed to start a worker (its callers then paint on the page). */
  get broken(): boolean {
    return this.#broken;
  }

  /** Paints the texture in bands, handing each to `put` as it arrives; settles when all are put. */
  paint(surface: unknown, w: number, h: number, scale: number, height: number, put: PutBand): Promise<void> {
    clearTimeout(this.#idle);
    const workers = this.#ready();
    // Two bands a worker: the first ones are put onto the canvas while the last ones are painted.
    const bands = bandsOf(height, 2 * workers.length);
    const job = this.#next++;
    return new Promise((resolve, reject) => {
      this.#jobs.set(job, { left: bands.length, put, resolve, reject });
      bands.forEach((rows, i) => workers[i % workers.length]!.postMessage({ job, surface, w, h, scale, rows } satisfies BandRequest));
    });
  }

  #ready(): Worker[] {
    if (this.#workers) return this.#workers;
    this.#workers = Array.from({ length: this.#size }, () => {
      const worker = this.#start();
      worker.onmessage = (event: MessageEvent<BandReply>) => this.#answer(event.data);
      // A worker that cannot load: every texture in flight fails, and the pool is not asked again.
      worker.onerror = (event) => {
        event.preventDefault();
        this.#fail(new Error(`paper worker failed: ${event.message || 'it did not start'}`));
      };
      return worker;
    });
    return this.#workers;
  }

  #answer(reply: BandReply): void {
    const job = this.#jobs.get(reply.job);
    if (!job) return;
    if ('error' in reply) {
      this.#done(reply.job);
      job.reject(new Error(reply.error));
      return;
    }
    job.put(new ImageData(new Uint8ClampedArray(reply.pixels), reply.width, reply.height), reply.first);
    if (--job.left === 0) {
      this.#done(reply.job);
      job.resolve();
    }
  }

  #done(job: number): void {
    this.#jobs.delete(job);
    if (this.#jobs.size === 0) this.#idle = setTimeout(() => this.#stop(), IDLE_MS);
  }

  #stop(): void {
    for (const worker of this.#workers ?? []) worker.terminate();
    this.#workers = undefined;
  }

  #fail(error: Error): void {
    this.#broken = true;
    for (const job of this.#jobs.values()) job.reject(error);
    this.#jobs.clear();
    this.#stop();
  }
}

/** A texture painted on the page by the core, as one band. */
export function paintHere(core: PaperCore, surface: unknown, w: number, h: number, scale: number, put: PutBand): void {
  core.paintPaper(surface, w, h, scale, (image) => put(image, 0));
}

/** A new texture worker. */
export function textureWorker(): Worker {
  return new Worker(new URL('./paper.worker.ts', import.meta.url), { type: 'module' });
}

/** The number of workers for the page: one processor stays free for the page itself. */
export function poolSize(): number {
  return Math.min(4, Math.max(1, (navigator.hardwareConcurrency || 2) - 1));
}

/** The pool of the page, or none where the page has no workers. */
export const pageTextures: TextureWorkers | undefined =
  typeof Worker === 'undefined' || typeof navigator === 'undefined' ? undefined : new TextureWorkers(poolSize(), textureWorker);
