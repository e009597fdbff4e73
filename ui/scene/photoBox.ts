// Where the photo sits in the frame, and how the stage zooms and pans over it. Pixels throughout.

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Zoom {
  scale: number;
  x: number;
  y: number;
}

/** The aspect assumed for a photo until it has been decoded. */
export const DEFAULT_ASPECT = 0.75;
export const MIN_SCALE = 1;
export const MAX_SCALE = 4;
export const NO_ZOOM: Zoom = { scale: 1, x: 0, y: 0 };

/** The photo fitted into the frame without cropping, centred. */
export function fitPhotoBox(frameWidth: number, frameHeight: number, aspect: number): Box {
  const a = aspect > 0 ? aspect : DEFAULT_ASPECT;
  const width = Math.max(0, Math.min(frameWidth, frameHeight * a));
  const height = width / a;
  return { left: (frameWidth - width) / 2, top: (frameHeight - height) / 2, width, height };
}

/** Scale within 1..4, and a pan that never shows anything beyond the photo's edges. */
export function clampZoom(zoom: Zoom, boxWidth: number, boxHeight: number): Zoom {
  const scale = Math.min(MAX_SCALE, Math.max(MIN_SCALE, zoom.scale));
  const rx = ((scale - 1) * boxWidth) / 2;
  const ry = ((scale - 1) * boxHeight) / 2;
  // `|| 0` turns the -0 of an unzoomed photo into 0
  return { scale, x: Math.min(rx, Math.max(-rx, zoom.x)) || 0, y: Math.min(ry, Math.max(-ry, zoom.y)) || 0 };
}

/**
 * Zooms by `factor` from `base` so that the point under the finger stays put. The point is given
 * relative to the photo box's centre.
 */
export function zoomAbout(ax: number, ay: number, factor: number, base: Zoom, box: Box): Zoom {
  const scale = base.scale * factor;
  const next = {
    scale,
    x: ax - ((ax - base.x) * scale) / base.scale,
    y: ay - ((ay - base.y) * scale) / base.scale,
  };
  return clampZoom(next, box.width, box.height);
}

/** A normalised photo point in box pixels after the stage's zoom (the stage scales about its centre). */
export function zoomedPoint(nx: number, ny: number, zoom: Zoom, width: number, height: number): [number, number] {
  return [
    width / 2 + zoom.x + (nx * width - width / 2) * zoom.scale,
    height / 2 + zoom.y + (ny * height - height / 2) * zoom.scale,
  ];
}
