// The one runtime of the page, handed to every view through Svelte's context.

import { getContext, hasContext, setContext } from 'svelte';
import type { GameRuntime } from './types';

const runtimeKey = Symbol('pnc-runtime');

/** Makes the runtime available to the calling component and everything below it. */
export function provideRuntime(runtime: GameRuntime): GameRuntime {
  return setContext(runtimeKey, runtime);
}

function provided(): GameRuntime | undefined {
  try {
    return hasContext(runtimeKey) ? getContext<GameRuntime>(runtimeKey) : undefined;
  } catch {
    return undefined; // asked outside a component's set-up: there is no context to look in
  }
}

/** The runtime of the page; call during component set-up. */
export function useRuntime(): GameRuntime {
  const runtime = provided();
  if (runtime === undefined) throw new Error('pnc player store is not provided');
  return runtime;
}
