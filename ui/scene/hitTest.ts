// What lies under a point of the stage: the exit arrows first (they do not zoom), then the visible
// hotspots in list order under the zoomed photo, and for a finger the nearest hotspot within reach.
// The polygon rules themselves are the core's; the hotspot step is one call of its scene hit test,
// since a call per hotspot costs about a millisecond per pointer move in a busy room.

import type { Exit, ExitDir, Hotspot, Point } from '$runtime/game/case';
import { arrowHit, type RegionBox } from './arrows';
import type { Hover } from './cursor';
import { TOUCH_TOLERANCE } from './gestures';

export interface StagePoint {
  /** The point in pixels of the unzoomed photo box. */
  box: [number, number];
  boxSize: [number, number];
  /** The point in pixels of the zoomed stage, and the stage's size. */
  stage: [number, number];
  stageSize: [number, number];
}

export interface HitRules {
  regionOf(dir: ExitDir): RegionBox;
  /** The core's answer for a normalised point of the current scene: its exit regions, then its visible hotspots. */
  hitScene(point: Point): Hover;
  pointInPolygon(polygon: readonly Point[], point: Point): boolean;
  distanceToPolygon(polygon: readonly Point[], point: Point): number;
}

export function hitStage(
  at: StagePoint,
  exits: readonly Exit[],
  hotspots: readonly Hotspot[],
  touch: boolean,
  rules: HitRules,
): Hover {
  const [bw, bh] = at.boxSize;
  for (const exit of exits)
    if (arrowHit(exit.dir, rules.regionOf(exit.dir), bw, bh, at.box[0], at.box[1])) return { kind: 'exit', id: exit.dir };
  const [sw, sh] = at.stageSize;
  if (sw <= 0 || sh <= 0) return null;
  const point: Point = [at.stage[0] / sw, at.stage[1] / sh];
  const found = rules.hitScene(point);
  if (found?.kind === 'hotspot') return found;
  // The core tests exit regions on the photo, but here they were tested unzoomed above: a zoomed
  // point in a region may still lie on a hotspot.
  if (found?.kind === 'exit') {
    for (const spot of hotspots) if (rules.pointInPolygon(spot.shape, point)) return { kind: 'hotspot', id: spot.id };
  }
  return touch ? nearestInReach(at.stage, sw, sh, hotspots, rules) : null;
}

// Distances are measured in stage pixels, so the reach stays a finger's width at every zoom.
function nearestInReach(
  at: [number, number],
  width: number,
  height: number,
  hotspots: readonly Hotspot[],
  rules: HitRules,
): Hover {
  let best: Hover = null;
  let bestDistance = TOUCH_TOLERANCE;
  for (const spot of hotspots) {
    const polygon = spot.shape.map(([x, y]) => [x * width, y * height] as const);
    const d = rules.distanceToPolygon(polygon, at);
    if (d < bestDistance || (best === null && d <= bestDistance)) {
      best = { kind: 'hotspot', id: spot.id };
      bestDistance = d;
    }
  }
  return best;
}
