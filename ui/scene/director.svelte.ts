// The scene change: which photo is on display, the transition film and its phases, the cross-fade
// between photos of the same shape. The scene view owns one director; the runtime hears about the
// shown scene through `onShown`.
//
// Every change takes a ticket from the change counter. Each asynchronous step checks its ticket
// afterwards, so a newer change (or the view going away) silently abandons an older one.

import { tick } from 'svelte';
import { DEFAULT_ASPECT } from './photoBox';

export type FilmPhase = 'load' | 'in' | 'play' | 'out';

export interface Film {
  video: string;
  phase: FilmPhase;
}

/** What the director needs of the video element of the film. */
export interface FilmElement {
  readonly readyState: number;
  readonly error: unknown;
  readonly duration: number;
  currentTime: number;
  play(): Promise<void> | void;
  pause(): void;
  addEventListener(type: string, listener: () => void): void;
  removeEventListener(type: string, listener: () => void): void;
}

export interface DirectorDeps {
  /** The video of the case's transition from one scene to another, if there is one. */
  transitionVideo(from: string, to: string): string | undefined;
  /** The start video, when the runtime asked for it on this display (and clears the request). */
  takeOpening(): string | undefined;
  /** The photo's natural width ÷ height; undefined when it cannot be decoded. */
  decodeAspect(scene: string): Promise<number | undefined>;
  /** Reduced motion is requested. */
  still(): boolean;
  /** The player chose quick room changes: no transition films, the cross-fade only. */
  quick?(): boolean;
  /** A scene is now on display. */
  onShown(scene: string): void;
  /** A film into the scene has started (its name may be shown from now on). */
  onEntering?(scene: string): void;
  /** `aspect` changed (a photo was shown, or decoded). */
  onAspect?(aspect: number): void;
  /** Zoom, tooltip and hover go back to rest. */
  onReset(): void;
  /** The address the video element can play (the platform's `playableUrl`); the film's own when absent. */
  playable?(url: string): string | Promise<string>;
}

/** Before its first frame a film waits this long for one, then starts all the same. */
export const FIRST_FRAME_WAIT = 3000;
/** The film fades in and out over this long. */
export const FILM_FADE = 400;
/** A film that never reports its end is cut off this long after its duration. */
export const FILM_GRACE = 2000;
/** The leaving photo fades out over the new one for this long. */
export const CROSS_FADE = 280;
/** Photos whose aspects differ by less than this count as the same shape. */
const SAME_SHAPE = 0.01;
/** HTMLMediaElement.HAVE_CURRENT_DATA */
const HAVE_CURRENT_DATA = 2;

export class SceneDirector {
  /** The scene on display ("" before the first one). */
  shown = $state('');
  /** Scene id to its photo's aspect, filled as photos are decoded. */
  aspects: Record<string, number> = $state.raw({});
  /** The photo fading out during a cross-fade, or "". */
  leaving = $state('');
  film: Film | null = $state.raw(null);
  /** The film's video element, bound by the view once the film is drawn. */
  video: FilmElement | null = null;

  #counter = 0;
  /** The scene the latest change leads into. */
  #filmTarget = $state('');
  #reportedAspect: number | undefined;
  #crossFade: ReturnType<typeof setTimeout> | undefined;
  #deps: DirectorDeps;
  #settle: () => Promise<void>;

  constructor(deps: DirectorDeps, settle: () => Promise<void> = tick) {
    this.#deps = deps;
    this.#settle = settle;
  }

  aspectOf(scene: string): number {
    return this.aspects[scene] ?? DEFAULT_ASPECT;
  }

  /** The shown photo's width ÷ height (the coming one's while none is shown yet). */
  get aspect(): number {
    return this.aspectOf(this.shown || this.#filmTarget);
  }

  /** The scene is not ready: another one is still shown, or its photo's shape is unknown. */
  pendingFor(target: string): boolean {
    return this.shown !== target || this.aspects[target] === undefined || this.film !== null;
  }

  /** Shows `target`, with its film or a cross-fade; resolves when this change is over or abandoned. */
  async change(target: string): Promise<void> {
    const ticket = ++this.#counter;
    const from = this.shown;
    const opening = this.#deps.takeOpening();
    const video = opening ?? (from && !this.#deps.quick?.() ? this.#deps.transitionVideo(from, target) : undefined);
    this.#deps.onReset();
    this.film = null;
    this.#filmTarget = target;
    this.#reportAspect();
    const filmed = video && !this.#deps.still() ? this.#runFilm(video, ticket) : Promise.resolve(false);
    const [, played] = await Promise.all([this.#learnAspect(target), filmed]);
    if (ticket !== this.#counter || this.shown === target) return;
    if (played) return this.#fadeOutFilm(target, ticket);
    this.#crossFadeFrom(from, target);
    this.#show(target);
  }

  /**
   * Ends the running film at once: the scene it leads into is shown without a fade, and the film's
   * remaining steps stop. False when no film is running, and false too once the film fades out
   * over the room it entered: the room is on screen then, so its fade just ends and the press is
   * the player's first in that room, not a skip.
   */
  skip(): boolean {
    if (!this.film) return false;
    if (this.film.phase === 'out') {
      this.#counter++;
      this.film = null;
      return false;
    }
    this.#counter++;
    this.video?.pause();
    this.film = null;
    clearTimeout(this.#crossFade);
    this.leaving = '';
    if (this.shown !== this.#filmTarget) this.#show(this.#filmTarget);
    return true;
  }

  /** The view goes away: every running step stops at its next check. */
  destroy(): void {
    this.#counter++;
    clearTimeout(this.#crossFade);
    this.video?.pause();
  }

  #show(scene: string): void {
    this.shown = scene;
    this.#deps.onShown(scene);
    this.#reportAspect();
  }

  #reportAspect(): void {
    const aspect = this.aspect;
    if (aspect === this.#reportedAspect) return;
    this.#reportedAspect = aspect;
    this.#deps.onAspect?.(aspect);
  }

  async #learnAspect(scene: string): Promise<void> {
    if (this.aspects[scene] !== undefined) return;
    const aspect = await this.#deps.decodeAspect(scene);
    if (aspect && Number.isFinite(aspect) && this.aspects[scene] === undefined) {
      this.aspects = { ...this.aspects, [scene]: aspect };
      this.#reportAspect();
    }
  }

  #crossFadeFrom(from: string, to: string): void {
    clearTimeout(this.#crossFade);
    this.leaving = '';
    if (!from || this.#deps.still()) return;
    if (Math.abs(this.aspectOf(from) - this.aspectOf(to)) >= SAME_SHAPE) return;
    this.leaving = from;
    this.#crossFade = setTimeout(() => (this.leaving = ''), CROSS_FADE);
  }

  async #fadeOutFilm(target: string, ticket: number): Promise<void> {
    this.#show(target);
    if (this.film) this.film = { ...this.film, phase: 'out' };
    await wait(FILM_FADE);
    if (ticket === this.#counter) this.film = null;
  }

  // Plays the film up to its end; false when it was skipped (no playable address or an error
  // before its first frame). The first-frame wait runs from the request, through the address lookup
  // (a fetch of the whole file in the desktop host).
  async #runFilm(request: string, ticket: number): Promise<boolean> {
    const firstFrame = deadline(FIRST_FRAME_WAIT);
    const found = this.#playable(request, firstFrame.reached);
    const video = typeof found === 'string' ? found : await found;
    if (ticket !== this.#counter || !video) {
      firstFrame.cancel();
      return false;
    }
    this.film = { video, phase: 'load' };
    this.#deps.onEntering?.(this.#filmTarget);
    await this.#settle();
    const el = this.video;
    if (el && el.readyState < HAVE_CURRENT_DATA && !el.error)
      await waitForEvent(el, ['loadeddata', 'error'], firstFrame.reached);
    firstFrame.cancel();
    return this.#playFilm(video, ticket);
  }

  /** The playable address, at once when the platform knows it; "" when it fails or comes too late. */
  #playable(request: string, late: Promise<void>): string | Promise<string> {
    let found: string | Promise<string>;
    try {
      found = this.#deps.playable?.(request) ?? request;
    } catch {
      return '';
    }
    if (typeof found === 'string') return found;
    return Promise.race([found.catch(() => ''), late.then(() => '')]);
  }

  async #playFilm(video: string, ticket: number): Promise<boolean> {
    if (ticket !== this.#counter || !this.film) return false;
    if (!this.video || this.video.error) {
      this.film = null;
      return false;
    }
    this.film = { video, phase: 'in' };
    await wait(FILM_FADE);
    if (ticket !== this.#counter || !this.film) return false;
    this.film = { video, phase: 'play' };
    await this.#playToEnd(this.video);
    return ticket === this.#counter && this.film !== null;
  }

  async #playToEnd(el: FilmElement): Promise<void> {
    const limit = Number.isFinite(el.duration) && el.duration > 0 ? el.duration * 1000 + FILM_GRACE : FILM_GRACE;
    const ended = waitForEvent(el, ['ended', 'error'], limit);
    let refused = false;
    try {
      await el.play();
    } catch {
      refused = true;
    }
    if (!refused) await ended;
  }
}

export function wait(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/** A timer that can be shared by several waits: `reached` resolves when it fires. */
export function deadline(ms: number): { reached: Promise<void>; cancel(): void } {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const reached = new Promise<void>((resolve) => (timer = setTimeout(resolve, ms)));
  return { reached, cancel: () => clearTimeout(timer) };
}

/** Resolves with the first of the events, or with "timeout" after `ms` or once `ms` (a deadline) is reached. */
export function waitForEvent(el: FilmElement, types: string[], ms: number | Promise<void>): Promise<string> {
  return new Promise((resolve) => {
    const listeners = types.map((type) => [type, () => finish(type)] as const);
    let done = false;
    const timer = typeof ms === 'number' ? setTimeout(() => finish('timeout'), ms) : undefined;
    if (typeof ms !== 'number') void ms.then(() => finish('timeout'));
    function finish(result: string) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      for (const [type, listener] of listeners) el.removeEventListener(type, listener);
      resolve(result);
    }
    for (const [type, listener] of listeners) el.addEventListener(type, listener);
  });
}
