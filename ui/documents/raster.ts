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

  get size(): number {
    return this.#rasters.size;
  }
}

/** The cache of the page. */
export const pageRasters = new RasterCache();
