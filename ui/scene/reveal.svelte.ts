// Showing every hotspot and exit on demand: while the reveal key is held, or for a few seconds
// after the HUD button is pressed (touch has no key to hold). Presentation only: no command, no tick.

import { getContext, setContext } from 'svelte';

/** The key held to reveal; it does not clash with Tab, Enter, Space, digits, C, H, J or Escape. */
export const REVEAL_KEY = 'R';
/** A press of the HUD button reveals for this long. */
export const REVEAL_TIME = 4000;

const CONTEXT = Symbol('pnc-reveal');

export class Reveal {
  /** The reveal key is down. */
  holding = $state(false);
  /** The HUD button's reveal is running. */
  pulsing = $state(false);
  #timer: ReturnType<typeof setTimeout> | undefined;

  /** Whether outlines and names are drawn now. */
  get shown(): boolean {
    return this.holding || this.pulsing;
  }

  /** Starts (or restarts) the timed reveal of the HUD button. */
  pulse(ms = REVEAL_TIME): void {
    clearTimeout(this.#timer);
    this.pulsing = true;
    this.#timer = setTimeout(() => (this.pulsing = false), ms);
  }

  /** The HUD button: a press starts the timed reveal, a second press while it runs ends it. */
  toggle(): void {
    if (!this.pulsing) return this.pulse();
    clearTimeout(this.#timer);
    this.pulsing = false;
  }

  destroy(): void {
    clearTimeout(this.#timer);
    this.holding = false;
    this.pulsing = false;
  }
}

/** Whether a key event is the reveal key (either case, no modifier but Shift). */
export function isRevealKey(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'altKey' | 'metaKey'>): boolean {
  return event.key.toUpperCase() === REVEAL_KEY && !event.ctrlKey && !event.altKey && !event.metaKey;
}

/** The play screen owns one reveal for its scene view and its HUD button. */
export function provideReveal(): Reveal {
  return setContext(CONTEXT, new Reveal());
}

/** The play screen's reveal; a scene view shown alone gets one of its own. */
export function useReveal(): Reveal {
  return getContext<Reveal | undefined>(CONTEXT) ?? new Reveal();
}
