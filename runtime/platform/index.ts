// The platform layer: adapters, settings, appearance and the shared names.

export * from './types';
export * from './constants';
export { createBrowserPlatform } from './browser';
export { isPhoneOrTablet } from './device';
export { isNativeHost } from './ipc';
export { readSettingsRecord, readReviewRecord, emptyReview, parseJson, textList } from './records';
export { loadSettings, saveSettings, applySettings, settingsRecord, chooseLocale } from './settings';
export { watchSettings, watchAppearance, showAppearance } from './watchers.svelte';
