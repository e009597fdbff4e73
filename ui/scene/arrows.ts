// The exit chevrons: their outlines, where they sit on the photo box and how far their hit areas reach.

import type { ExitDir } from '$runtime/game/case';

export interface RegionBox {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** Chevron outlines relative to the arrow's anchor, in pixels. */
export const CHEVRONS: Record<ExitDir, readonly [number, number][]> = {
  left: [
    [7, -14],
    [-7, 0],
    [7, 14],
  ],
  right: [
    [-7, -14],
    [7, 0],
    [-7, 14],
  ],
  back: [
    [-14, -5.6],
    [0, 7],
    [14, -5.6],
  ],
};

/** The drop shadow copy is offset right and down. */
export const SHADOW_OFFSET = 2;
/** The arrows are small: their hit boxes reach this far beyond the outline on every side. */
export const ARROW_SLOP = 10.5;

/** The arrow's anchor in box pixels, from the centre of the exit's region. */
export function arrowAnchor(dir: ExitDir, region: RegionBox, width: number, height: number): [number, number] {
  const cx = ((region.x0 + region.x1) / 2) * width;
  const cy = ((region.y0 + region.y1) / 2) * height;
  if (dir === 'left') return [25, cy];
  if (dir === 'right') return [width - 28.5, cy];
  return [cx, height - 28.5];
}

export function chevronPath(dir: ExitDir, anchor: [number, number], offset = 0): string {
  return CHEVRONS[dir]
    .map(([dx, dy], i) => `${i === 0 ? 'M' : 'L'}${anchor[0] + dx + offset} ${anchor[1] + dy + offset}`)
    .join(' ');
}

/** Inside the chevron's bounding box widened by the slop, or inside the exit's region on the box. */
export function arrowHit(
  dir: ExitDir,
  region: RegionBox,
  width: number,
  height: number,
  x: number,
  y: number,
): boolean {
  const [ax, ay] = arrowAnchor(dir, region, width, height);
  const xs = CHEVRONS[dir].map(([dx]) => ax + dx);
  const ys = CHEVRONS[dir].map(([, dy]) => ay + dy);
  const inArrow =
    x >= Math.min(...xs) - ARROW_SLOP &&
    x <= Math.max(...xs) + ARROW_SLOP &&
    y >= Math.min(...ys) - ARROW_SLOP &&
    y <= Math.max(...ys) + ARROW_SLOP;
  const inRegion =
    x >= region.x0 * width && x <= region.x1 * width && y >= region.y0 * height && y <= region.y1 * height;
  return inArrow || inRegion;
}
