// The shipped game's runtime configuration, as the game page hands it to the runtime: the case
// "quorril" from the core, its translations, voices and fonts, version, walkthrough, and the
// build's links and store ids.

import type { VelmoraCore } from '$core';
import { version } from '../../../package.json';
import { assetTable, fontRoles, sounds, voices } from '$content/web/media';
import type { WalkthroughStep } from '$runtime/game/case';
import type { RuntimeOptions } from '$runtime/game/types';
import type { PlatformAdapter, StoreIds } from '$runtime/platform/types';

/** The game's version, written once in package.json. */
export const VERSION: string = version;

// Build settings, from assets/web/.env (which the companion pages read too): VITE_PRIVACY_URL,
// VITE_TERMS_URL, the store ids VITE_STORE_PLAY, VITE_STORE_APP_STORE, VITE_STORE_MICROSOFT and the
// browser build's channel VITE_CHANNEL. An unset or empty value stays absent.
function setting(name: string): string | undefined {
  const value: unknown = import.meta.env?.[name];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

/** The channel of a browser build ("web" unless the build is for a store's app). */
export const WEB_CHANNEL = setting('VITE_CHANNEL') ?? 'web';

function storeIds(): StoreIds | undefined {
  const ids: StoreIds = {
    play: setting('VITE_STORE_PLAY'),
    appStore: setting('VITE_STORE_APP_STORE'),
    microsoft: setting('VITE_STORE_MICROSOFT'),
  };
  const set = Object.values(ids).some((id) => id !== undefined);
  return set ? ids : undefined;
}

/**
 * The shipped options for a loaded core and the page's platform (the boot adds the case's views).
 * `assets` is the build's media table (logical path to served URL); while it is empty the core
 * keeps its own, and a file of the case missing from it fails with "missing asset …".
 */
export function shippedOptions(
  core: VelmoraCore,
  platform: PlatformAdapter,
  assets: Record<string, string> = assetTable,
): RuntimeOptions {
  return {
    core,
    source: core.Game.shipped(Object.keys(assets).length > 0 ? assets : undefined),
    locales: JSON.parse(core.shippedLocales()) as RuntimeOptions['locales'],
    voices,
    media: assets,
    sounds,
    fonts: fontRoles,
    platform,
    version: VERSION,
    walkthrough: JSON.parse(core.shippedWalkthrough()) as WalkthroughStep[],
    themes: true,
    tips: true,
    links: { privacy: setting('VITE_PRIVACY_URL'), terms: setting('VITE_TERMS_URL') },
    stores: storeIds(),
  };
}
