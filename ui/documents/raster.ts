// Raster scales and the page-long cache of painted sheets.
//
// A sheet is painted at most once per raster scale for the whole run: resizing mostly rescales the
// canvas by CSS, and a new raster is painted only when the needed resolution crosses into another
// scale. Rasters never exceed scale 2 of the document's size.

export const rasterScales = [0.125, 0.25, 0.5, 0.75, 1, 1.5, 2] as const;

/**
 * The raster scale for a fit factor and pixel ratio: the first scale at least the needed one.
 * Above 2 the needed value has no scale of its own and the raster is painted at 1: such a sheet is
 * shown huge and a scale-2 raster of it would cost the most memory for the least gain.
 */
export function rasterScaleFor(fit: number, pixelRatio: number | undefined): number {
  const needed = fit * (pixelRatio && pixelRatio > 0 ? pixelRatio : 1);
  if (needed > 2) return 1;
  return rasterScales.find((scale) => scale >= needed) ?? 1;
}

// A raster of more pixels than this is painted with its textures off the page's thread, and
// shown at a preview scale meanwhile: painting it on the page would hold the page up for more
// than a frame or two.
const PAINT_AT_ONCE_PIXELS = 1_000_000;

/**
 * The scale of the preview to show of a sheet of `size` while its raster at `scale` is painted
 * (a sixteenth of the pixels or fewer), or none when that raster is in `cache` or small enough
 * to paint at once.
 */
export function previewScale(size: readonly [number, number], scale: number, cache: RasterCache, id: string): number | undefined {
  if (cache.peek(id, scale) || Math.round(size[0] * scale) * Math.round(size[1] * scale) <= PAINT_AT_ONCE_PIXELS) return undefined;
  return [...rasterScales].reverse().find((s) => s <= scale / 4) ?? rasterScales[0];
}

/** A painted raster: anything a canvas can draw from, with its pixel size. */
export interface Raster {
  width: number;
  height: number;
  /** The pixels, as a canvas (or an ImageBitmap) to copy from. */
  image: CanvasImageSource;
}

/** Document id and raster scale to a painted raster; it only grows. */
export class RasterCache {
  readonly #rasters = new Map<string, Raster>();
  readonly #painting = new Map<string, Promise<Raster>>();

  /** The raster of id at scale, painted by `paint` the first time it is asked for. */
  get(id: string, scale: number, paint: () => Raster): Raster {
    const key = `${id}@${scale}`;
    let raster = this.#rasters.get(key);
    if (raster === undefined) {
      raster = paint();
      this.#rasters.set(key, raster);
    }
    return raster;
  }

  /** The raster of id at scale if it is painted already. */
  peek(id: string, scale: number): Raster | undefined {
    return this.#rasters.get(`${id}@${scale}`);
  }

  /**
   * The same for a raster painted over time: one `paint` at a time per id and scale, whose result
   * every caller meanwhile shares; a failed paint is not kept, so the next call tries again.
   */
  load(id: string, scale: number, paint: () => Promise<Raster>): Promise<Raster> {
    const key = `${id}@${scale}`;
    const raster = this.#rasters.get(key);
    if (raster !== undefined) return Promise.resolve(raster);
    let painting = this.#painting.get(key);
    if (painting === undefined) {
      painting = paint()
        .then((painted) => {
          // get() may have painted the same raster meanwhile; the first one stays.
          const kept = this.#rasters.get(key) ?? painted;
          this.#rasters.set(key, kept);
          return kept;
        })
        .finally(() => this.#painting.delete(key));
      this.#painting.set(key, painting);
    }
    return painting;
  }

  get size(): number {
    return this.#rasters.size;
  }
}

/** The cache of the page. */
export const pageRasters = new RasterCache();
