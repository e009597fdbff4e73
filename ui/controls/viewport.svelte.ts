// The live viewport information of the page, one instance offered to every view by context.

import { getContext, setContext } from 'svelte';
import { layoutFor, type InputKind, type Layout, type ViewportInfo } from './layout';

const KEY = Symbol('pnc-viewport');

function query(text: string): MediaQueryList | undefined {
  return typeof window !== 'undefined' && window.matchMedia ? window.matchMedia(text) : undefined;
}

/** Window size and media queries as observable fields; `watch` keeps them current. */
export class Viewport implements ViewportInfo {
  width = $state(typeof window !== 'undefined' ? window.innerWidth : 1280);
  height = $state(typeof window !== 'undefined' ? window.innerHeight : 800);
  coarse = $state(query('(pointer: coarse)')?.matches ?? false);
  still = $state(query('(prefers-reduced-motion: reduce)')?.matches ?? false);
  /** Device pixels per CSS pixel: changes with the page's zoom and with the screen the window is on. */
  pixelRatio = $state(typeof window !== 'undefined' ? window.devicePixelRatio || 1 : 1);
  /** The player is playing by keyboard: a key was pressed since the last press of a pointer. */
  keys = $state(false);
  readonly layout: Layout = $derived(layoutFor(this.width, this.height));
  readonly input: InputKind = $derived(this.coarse ? 'touch' : 'pointer');
  readonly scrolling: ScrollBehavior = $derived(this.still ? 'auto' : 'smooth');

  /** Starts following the window; the returned function stops. */
  watch(): () => void {
    if (typeof window === 'undefined') return () => {};
    const size = () => {
      this.width = window.innerWidth;
      this.height = window.innerHeight;
      this.pixelRatio = window.devicePixelRatio || 1;
    };
    // A query for the current ratio fires once the ratio leaves it, then follows the new one (a
    // window moved to a screen of another density changes the ratio without a resize).
    let density: MediaQueryList | undefined;
    const onDensity = () => {
      size();
      follow();
    };
    const follow = () => {
      density?.removeEventListener?.('change', onDensity);
      density = query(`(resolution: ${this.pixelRatio}dppx)`);
      density?.addEventListener?.('change', onDensity);
    };
    follow();
    const coarse = query('(pointer: coarse)');
    const still = query('(prefers-reduced-motion: reduce)');
    const onCoarse = (e: MediaQueryListEvent) => (this.coarse = e.matches);
    const onStill = (e: MediaQueryListEvent) => (this.still = e.matches);
    const onKey = (e: KeyboardEvent) => {
      if (!e.ctrlKey && !e.metaKey && !e.altKey) this.keys = true;
    };
    const onPointer = () => (this.keys = false);
    window.addEventListener('keydown', onKey, true);
    window.addEventListener('pointerdown', onPointer, true);
    window.addEventListener('resize', size);
    window.addEventListener('orientationchange', size);
    coarse?.addEventListener?.('change', onCoarse);
    still?.addEventListener?.('change', onStill);
    return () => {
      window.removeEventListener('keydown', onKey, true);
      window.removeEventListener('pointerdown', onPointer, true);
      window.removeEventListener('resize', size);
      window.removeEventListener('orientationchange', size);
      coarse?.removeEventListener?.('change', onCoarse);
      still?.removeEventListener?.('change', onStill);
      density?.removeEventListener?.('change', onDensity);
    };
  }
}

let fallback: Viewport | undefined;

export function provideViewport(viewport: Viewport): Viewport {
  setContext(KEY, viewport);
  return viewport;
}

/** The viewport of the root view; a view mounted alone (tests, previews) gets a page-wide one. */
export function useViewport(): Viewport {
  const found = getContext<Viewport | undefined>(KEY);
  if (found) return found;
  fallback ??= new Viewport();
  return fallback;
}
