// The game page's module and the page's composition root: picks the platform, loads the core,
// boots the runtime with the shipped configuration and the case's own views, and mounts the root
// view on "#app". Until it mounts, the page shows its spinner.

import '$runtime/platform/theme.css';
import createVelmoraCore from '$core';
import { caseViews } from '$content/quorril/views/index';
import { bootGame } from '$runtime/boot/boot';
import { startOffline } from '$runtime/offline/offline';
import { WEB_EXIT, selectPlatform } from '$runtime/boot/select';
import App from '$ui/App.svelte';
import { WEB_CHANNEL, shippedOptions } from './config';

async function main(): Promise<void> {
  const platform = await selectPlatform(WEB_EXIT, window, WEB_CHANNEL);
  const core = await createVelmoraCore();
  const app = await bootGame({ ...shippedOptions(core, platform), views: caseViews }, App);
  const target = document.getElementById('app');
  if (target) app.mount(target);
  // the development server has no worker to serve
  if (import.meta.env.PROD) void startOffline();
}

// A failed boot leaves the spinner up; the reason goes to the console for the developer.
main().catch((error: unknown) => console.error('Velmora could not start:', error));
