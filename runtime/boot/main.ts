// The game page's module: picks the platform, loads the core, boots the runtime with the shipped
// configuration and mounts the root view on "#app". Until it mounts, the page shows its spinner.

import '../platform/theme.css';
import type { Component } from 'svelte';
import createVelmoraCore from '$core';
import App from '../../ui/App.svelte';
import { WEB_CHANNEL, shippedOptions } from '../config';
import type { AnyComponent, RuntimeOptions, SurfaceView } from '../game/types';
import { startOffline } from '../offline/offline';
import { bootGame } from './boot';
import { WEB_EXIT, selectPlatform } from './select';

// The case's own views, looked up by file name so the page builds while one is still missing.
const caseViews = import.meta.glob<{ default: Component }>('../../content/quorril/views/*.svelte', { eager: true });

/** The living-room TV's search history is drawn on a canvas of this native size. */
const TV_SIZE = { width: 1900, height: 1070 };

function caseView(pattern: RegExp): AnyComponent | undefined {
  const found = Object.entries(caseViews).find(([path]) => pattern.test(path.split('/').pop() ?? ''));
  return found?.[1].default;
}

function views(): RuntimeOptions['views'] {
  const phone = caseView(/^Phone.*\.svelte$/);
  const tv = caseView(/^TvScreen\.svelte$/);
  const surfaces: Record<string, SurfaceView> = tv ? { tv: { view: tv, ...TV_SIZE } } : {};
  return { puzzles: phone ? { 'quorril.phone': phone } : {}, surfaces };
}

async function main(): Promise<void> {
  const platform = await selectPlatform(WEB_EXIT, window, WEB_CHANNEL);
  const core = await createVelmoraCore();
  const app = await bootGame({ ...shippedOptions(core, platform), views: views() }, App);
  const target = document.getElementById('app');
  if (target) app.mount(target);
  // the development server has no worker to serve
  if (import.meta.env.PROD) void startOffline();
}

// A failed boot leaves the spinner up; the reason goes to the console for the developer.
main().catch((error: unknown) => console.error('Velmora could not start:', error));
