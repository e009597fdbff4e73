// What lies under a point of the stage: the exit arrows first (they do not zoom), then the visible
// hotspots in list order under the zoomed photo, and for a finger the nearest hotspot within reach.
// All of it is the core's, in one call per pointer move: a query per hotspot would cost about a
// millisecond per move in a busy room.

import type { StagePoint } from '$runtime/game/types';
import type { Hover } from './cursor';
import { TOUCH_TOLERANCE } from './gestures';

export type { StagePoint };

export interface HitRules {
  /** The core's answer for the stage point, with a finger's reach in stage pixels (0 for a mouse). */
  hitStage(at: StagePoint, reach: number): Hover;
}

export function hitStage(at: StagePoint, touch: boolean, rules: HitRules): Hover {
  return rules.hitStage(at, touch ? TOUCH_TOLERANCE : 0);
}
