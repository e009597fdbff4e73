// What the root view installs when it mounts: the window's key routing with the full-screen
// shortcut, its own play keys, the system back request, the audio unlock, the cancelled pinch
// gestures, the end watcher, the intro preload and the automation hook. One call, one cleanup.

import { untrack } from 'svelte';
import { installAutomationHook } from '../automation/hook';
import type { GameRuntime, KeyHandler, RootTargets } from './types';

const UNLOCK_EVENTS = ['pointerdown', 'touchend', 'click', 'keydown'] as const;
const GESTURE_EVENTS = ['gesturestart', 'gesturechange', 'gestureend'] as const;

/** Control+Command+F on Apple systems, F11 or Alt+Enter elsewhere. */
export function isFullscreenShortcut(event: KeyboardEvent, apple: boolean): boolean {
  if (apple) return event.ctrlKey && event.metaKey && (event.key === 'f' || event.key === 'F');
  return event.key === 'F11' || (event.altKey && event.key === 'Enter');
}

/** Whether the page runs on an Apple system (its shortcut differs). */
export function isApple(nav: Pick<Navigator, 'platform' | 'userAgent'>): boolean {
  return /Mac|iPhone|iPad|iPod/.test(nav.platform || nav.userAgent);
}

/** The inventory slot a digit key picks: 1 to 9 the first nine, 0 the tenth; -1 for other keys. */
export function slotOfKey(key: string): number {
  if (!/^[0-9]$/.test(key)) return -1;
  return key === '0' ? 9 : Number(key) - 1;
}

/**
 * The play screen's own keys, only with no dialog open: Escape (put the item back, else the menu),
 * J (case file), H (hint), a digit (pick that inventory slot, as a click on it does), C (combine the
 * item in hand with the next one picked).
 */
export function playKeys(runtime: GameRuntime): KeyHandler {
  return (event) => {
    if (runtime.screen !== 'play' || runtime.modals.length > 0) return false;
    if (event.ctrlKey || event.altKey || event.metaKey) return false;
    const slot = slotOfKey(event.key);
    if (slot >= 0) {
      const item = runtime.state.inventory[slot];
      if (item !== undefined) runtime.selectItem(item);
      return item !== undefined;
    }
    switch (event.key) {
      case 'c':
      case 'C':
        if (runtime.held === '') return false;
        runtime.toggleCombine();
        return true;
      case 'Escape':
        if (runtime.held !== '') runtime.dropHeld();
        else runtime.pushModal({ type: 'pause' });
        return true;
      case 'j':
      case 'J':
        runtime.pushModal({ type: 'casefile' });
        return true;
      case 'h':
      case 'H':
        runtime.showHint();
        return true;
      default:
        return false;
    }
  };
}

// A system back request behaves as an Escape press that nobody may have taken yet.
function syntheticEscape(): KeyboardEvent {
  if (typeof KeyboardEvent === 'function') return new KeyboardEvent('keydown', { key: 'Escape', cancelable: true });
  let prevented = false;
  return {
    type: 'keydown',
    key: 'Escape',
    repeat: false,
    cancelable: true,
    altKey: false,
    ctrlKey: false,
    metaKey: false,
    shiftKey: false,
    get defaultPrevented() {
      return prevented;
    },
    preventDefault() {
      prevented = true;
    },
  } as unknown as KeyboardEvent;
}

/** Routes a back request; unanswered on the bare title screen, it asks whether to quit. */
export function handleBack(runtime: GameRuntime): void {
  if (runtime.routeKey(syntheticEscape())) return;
  if (runtime.screen === 'title' && runtime.modals.length === 0) runtime.pushModal({ type: 'quit' });
}

/**
 * Shows the epilogue once an ending is pending and every dialog is closed, so the document or
 * puzzle that ended the case stays readable until the player closes it.
 */
export function watchEnd(runtime: GameRuntime): () => void {
  return $effect.root(() => {
    $effect(() => {
      if (runtime.pendingEnd === '' || runtime.modals.length > 0) return;
      untrack(() => {
        runtime.pendingEnd = '';
        runtime.screen = 'ending';
      });
    });
  });
}

/** Fetches the start scene's media when the intro begins, so the first room is ready after it. */
export function watchIntroPreload(runtime: GameRuntime): () => void {
  return $effect.root(() => {
    $effect(() => {
      if (runtime.screen === 'intro') untrack(() => runtime.preload.start());
    });
  });
}

function listen(target: EventTarget, type: string, listener: (event: Event) => void, options: AddEventListenerOptions): () => void {
  target.addEventListener(type, listener, options);
  return () => target.removeEventListener(type, listener, options);
}

/** Installs everything the root view needs; the returned function takes it all down again. */
export function installRoot(runtime: GameRuntime, targets: RootTargets): () => void {
  const { window: win, document: doc } = targets;
  const apple = targets.apple ?? isApple(win.navigator);
  const platform = runtime.options.platform;
  const onKey = (event: Event): void => {
    const key = event as KeyboardEvent;
    if (isFullscreenShortcut(key, apple)) {
      key.preventDefault();
      void platform.toggleFullscreen();
    } else if (!key.repeat) {
      runtime.routeKey(key);
    }
  };
  const unlock = (): void => {
    runtime.sound.unlock();
    runtime.voice.unlock();
  };
  const cancel = (event: Event): void => event.preventDefault();
  const stops = [
    listen(win, 'keydown', onKey, {}),
    ...UNLOCK_EVENTS.map((type) => listen(win, type, unlock, { capture: true })),
    ...GESTURE_EVENTS.map((type) => listen(doc, type, cancel, { passive: false })),
    runtime.pushKeyHandler(playKeys(runtime)),
    watchEnd(runtime),
    watchIntroPreload(runtime),
  ];
  // the platform keeps its back handler for good; a dismounted root stops answering it
  let mounted = true;
  void platform.onBack(() => mounted && handleBack(runtime));
  installAutomationHook(runtime, () => runtime.missing(), win);
  return () => {
    mounted = false;
    for (const stop of stops) stop();
  };
}
