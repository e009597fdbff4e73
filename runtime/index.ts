// The runtime's public entry: what the boot code and the views import.

export { createRuntime, Runtime, type RuntimeParts } from './game/runtime.svelte';
export { provideRuntime, useRuntime } from './game/context';
export {
  installRoot,
  watchEnd,
  watchIntroPreload,
  playKeys,
  handleBack,
  isFullscreenShortcut,
  isApple,
} from './game/root.svelte';
export { LOG_LIMIT, TOAST_MS } from './game/log';
export { loadSnapshot, TIP_IDS, type RuntimeSnapshot } from './automation/snapshot';
export { installAutomationHook, type AutomationHook } from './automation/hook';
export { jumpToScene, readKeepState, writeKeepState, KEEP_STATE } from './automation/jump';
export { applySettings, saveSettings } from './platform/settings';
export { isStoreChannel, storeReviewUrl, reviewAtEnd } from './review/review';
export type * from './game/types';
export type * from './game/case';
