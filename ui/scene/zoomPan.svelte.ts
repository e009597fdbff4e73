// The stage's zoom and the pointers that move it: a drag pans a zoomed photo, two fingers pinch
// it, a double tap on an empty spot zooms in twice as far or back out. The scene view feeds it the
// stage's pointer events and acts on the presses it hands back; client pixels throughout.

import { clampZoom, NO_ZOOM, zoomAbout, type Box, type Zoom } from './photoBox';
import { DOUBLE_TAP, MOVE_SLOP, distance, midpoint, type Gesture } from './gestures';

type Point = [number, number];

export interface ZoomPanDeps {
  /** The photo box in the frame. */
  box(): Box;
  /** The frame's top left corner in the window, or null while it is not drawn. */
  frameOrigin(): Point | null;
  /** Nothing the player can act on lies under this point (a double tap there zooms). */
  isEmpty(at: Point): boolean;
}

/**
 * What a released pointer amounts to: "press" (a click or tap for the room), "context" (the
 * secondary button), "zoomed" (a double tap changed the zoom), or null (a drag, a pinch, a finger
 * still down, or a pointer that was never pressed here).
 */
export type Release = 'press' | 'context' | 'zoomed' | null;

export class ZoomPan {
  zoom: Zoom = $state.raw(NO_ZOOM);

  #deps: ZoomPanDeps;
  #pointers = new Map<number, Point>();
  #gesture: Gesture | null = null;
  #lastTap = 0;

  constructor(deps: ZoomPanDeps) {
    this.#deps = deps;
  }

  /** Back to the whole photo (a new scene). */
  reset(): void {
    this.zoom = NO_ZOOM;
  }

  press(id: number, at: Point, time: number): void {
    this.#pointers.set(id, at);
    const all = [...this.#pointers.values()];
    if (all.length === 2 && all[0] && all[1]) {
      const pinch = { distance: distance(all[0], all[1]), zoom: this.zoom, mid: midpoint(all[0], all[1]) };
      this.#gesture = { start: at, last: at, moved: true, time, pinch };
    } else if (all.length === 1) {
      this.#gesture = { start: at, last: at, moved: false, time, pinch: null };
    }
  }

  move(id: number, at: Point): void {
    const gesture = this.#gesture;
    if (!this.#pointers.has(id) || !gesture) return;
    this.#pointers.set(id, at);
    const all = [...this.#pointers.values()];
    if (gesture.pinch && all.length === 2 && all[0] && all[1]) return this.#pinchTo(all[0], all[1]);
    if (!gesture.moved && distance(at, gesture.start) > MOVE_SLOP) gesture.moved = true;
    const { zoom } = this;
    if (gesture.moved && zoom.scale > 1) {
      const box = this.#deps.box();
      const panned = { ...zoom, x: zoom.x + at[0] - gesture.last[0], y: zoom.y + at[1] - gesture.last[1] };
      this.zoom = clampZoom(panned, box.width, box.height);
    }
    gesture.last = at;
  }

  /** `touch`: a finger or a pen rather than the mouse; `secondary`: the secondary button. */
  release(id: number, at: Point, time: number, touch: boolean, secondary: boolean): Release {
    if (!this.#pointers.delete(id) || this.#pointers.size > 0) return null;
    const ended = this.#gesture;
    this.#gesture = null;
    if (!ended || ended.moved) return null;
    if (secondary) return 'context';
    if (!touch) return 'press';
    if (time - this.#lastTap < DOUBLE_TAP && this.#deps.isEmpty(at)) {
      this.#lastTap = 0;
      this.#doubleTap(at);
      return 'zoomed';
    }
    this.#lastTap = time;
    return 'press';
  }

  cancel(id: number): void {
    this.#pointers.delete(id);
    this.#gesture = null;
  }

  #pinchTo(a: Point, b: Point): void {
    const pinch = this.#gesture?.pinch;
    if (!pinch || pinch.distance <= 0) return;
    const box = this.#deps.box();
    const [ax, ay] = this.#fromBoxCentre(pinch.mid);
    const scaled = zoomAbout(ax, ay, distance(a, b) / pinch.distance, pinch.zoom, box);
    const mid = midpoint(a, b);
    const moved = { ...scaled, x: scaled.x + mid[0] - pinch.mid[0], y: scaled.y + mid[1] - pinch.mid[1] };
    this.zoom = clampZoom(moved, box.width, box.height);
  }

  #doubleTap(at: Point): void {
    if (this.zoom.scale > 1) return this.reset();
    const [ax, ay] = this.#fromBoxCentre(at);
    this.zoom = zoomAbout(ax, ay, 2, this.zoom, this.#deps.box());
  }

  /** A window point relative to the photo box's centre. */
  #fromBoxCentre([x, y]: Point): Point {
    const origin = this.#deps.frameOrigin();
    if (!origin) return [0, 0];
    const box = this.#deps.box();
    return [x - origin[0] - box.left - box.width / 2, y - origin[1] - box.top - box.height / 2];
  }
}
