import { describe, expect, it } from 'vitest';
import { NO_ZOOM, type Zoom } from './photoBox';
import { ZoomPan, type Release } from './zoomPan.svelte';

type Point = [number, number];
type Step =
  | { down: number; at: Point; t?: number }
  | { move: number; at: Point }
  | { up: number; at: Point; t?: number; secondary?: boolean }
  | { cancel: number };

// A 400 × 300 photo box 10 px into a frame at (20, 30): its centre lies at (230, 180) in the
// window. Everything left of x = 80 is a hotspot.
const BOX = { left: 10, top: 0, width: 400, height: 300 };
const ORIGIN: Point = [20, 30];
const CENTRE: Point = [230, 180];

// Event times count from the page's load: the tests start well after it.
const LOADED = 10_000;

function run(steps: Step[], touch = true): { releases: Release[]; zoom: Zoom } {
  const zoomPan = new ZoomPan({ box: () => BOX, frameOrigin: () => ORIGIN, isEmpty: ([x]) => x >= 80 });
  const releases: Release[] = [];
  for (const step of steps) {
    if ('down' in step) zoomPan.press(step.down, step.at, LOADED + (step.t ?? 0));
    else if ('move' in step) zoomPan.move(step.move, step.at);
    else if ('up' in step) releases.push(zoomPan.release(step.up, step.at, LOADED + (step.t ?? 0), touch, step.secondary ?? false));
    else zoomPan.cancel(step.cancel);
  }
  return { releases, zoom: zoomPan.zoom };
}

const tap = (at: Point, t: number): Step[] => [{ down: 1, at, t }, { up: 1, at, t: t + 50 }];
const right: Point = [CENTRE[0] + 100, CENTRE[1]];
const doubleTapRight = [...tap(right, 0), ...tap(right, 200)];
/** Two fingers 100 px apart about the centre; the second then moves to `to`. */
const pinch = (to: Point): Step[] => [
  { down: 1, at: [CENTRE[0] - 50, CENTRE[1]] },
  { down: 2, at: [CENTRE[0] + 50, CENTRE[1]] },
  { move: 2, at: to },
  { up: 2, at: to },
  { up: 1, at: [CENTRE[0] - 50, CENTRE[1]] },
];

describe('the stage zoom', () => {
  it.each<{ name: string; steps: Step[]; touch?: boolean; releases: Release[]; zoom: Zoom }>([
    { name: 'a click is a press', touch: false, steps: tap(right, 0), releases: ['press'], zoom: NO_ZOOM },
    {
      name: 'the secondary button is its own release',
      touch: false,
      steps: [{ down: 1, at: right }, { up: 1, at: right, secondary: true }],
      releases: ['context'],
      zoom: NO_ZOOM,
    },
    {
      name: 'a wobble of 8 px is still a press',
      steps: [{ down: 1, at: right }, { move: 1, at: [right[0] + 8, right[1]] }, { up: 1, at: right }],
      releases: ['press'],
      zoom: NO_ZOOM,
    },
    {
      name: 'a drag is no press, and leaves the whole photo unpanned',
      steps: [{ down: 1, at: right }, { move: 1, at: [right[0] + 60, right[1] + 9] }, { up: 1, at: right }],
      releases: [null],
      zoom: NO_ZOOM,
    },
    {
      name: 'a double tap on an empty spot zooms in twice as far, keeping that spot under the finger',
      steps: doubleTapRight,
      releases: ['press', 'zoomed'],
      zoom: { scale: 2, x: -100, y: 0 },
    },
    {
      name: 'a second double tap goes back to the whole photo',
      steps: [...doubleTapRight, ...tap(right, 1000), ...tap(right, 1200)],
      releases: ['press', 'zoomed', 'press', 'zoomed'],
      zoom: NO_ZOOM,
    },
    {
      name: 'taps 300 ms apart are two presses',
      steps: [...tap(right, 0), ...tap(right, 300)],
      releases: ['press', 'press'],
      zoom: NO_ZOOM,
    },
    {
      name: 'a double tap on a hotspot is two presses',
      steps: [...tap([60, 100], 0), ...tap([60, 100], 200)],
      releases: ['press', 'press'],
      zoom: NO_ZOOM,
    },
    {
      name: 'a double click never zooms',
      touch: false,
      steps: doubleTapRight,
      releases: ['press', 'press'],
      zoom: NO_ZOOM,
    },
    {
      name: 'a drag pans the zoomed photo up to its edges',
      steps: [...doubleTapRight, { down: 1, at: right, t: 1000 }, { move: 1, at: [right[0] + 50, right[1] + 400] }, { up: 1, at: right, t: 1100 }],
      releases: ['press', 'zoomed', null],
      zoom: { scale: 2, x: -50, y: 150 },
    },
    {
      name: 'spreading two fingers zooms about them and follows their midpoint',
      steps: pinch([CENTRE[0] + 150, CENTRE[1]]),
      releases: [null, null],
      zoom: { scale: 2, x: 50, y: 0 },
    },
    {
      name: 'a pinch zooms in four times at most',
      steps: pinch([CENTRE[0] + 950, CENTRE[1]]),
      releases: [null, null],
      zoom: { scale: 4, x: 450, y: 0 },
    },
    {
      name: 'pinching the whole photo smaller leaves it whole',
      steps: pinch([CENTRE[0] - 10, CENTRE[1] + 20]),
      releases: [null, null],
      zoom: NO_ZOOM,
    },
    {
      name: 'a cancelled pointer releases nothing',
      steps: [{ down: 1, at: right }, { cancel: 1 }, { up: 1, at: right }],
      releases: [null],
      zoom: NO_ZOOM,
    },
    {
      name: 'a pointer pressed elsewhere (as the press that skipped a film) releases nothing',
      steps: [{ up: 1, at: right }],
      releases: [null],
      zoom: NO_ZOOM,
    },
  ])('$name', ({ steps, touch, releases, zoom }) => {
    expect(run(steps, touch)).toEqual({ releases, zoom });
  });
});
