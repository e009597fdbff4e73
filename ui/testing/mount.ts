// Mounting a view over a test runtime in the test's DOM.

import { flushSync, mount, unmount, type Component } from 'svelte';
import type { GameRuntime } from '$runtime/game/types';
import WithRuntime from './WithRuntime.svelte';

export interface Mounted {
  target: HTMLElement;
  unmount(): void;
}

// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function mountView(runtime: GameRuntime, view: Component<any>, props: Record<string, unknown> = {}): Mounted {
  const target = document.createElement('div');
  document.body.append(target);
  const app = mount(WithRuntime, { target, props: { runtime, view, props } });
  flushSync();
  return {
    target,
    unmount() {
      void unmount(app);
      target.remove();
    },
  };
}
