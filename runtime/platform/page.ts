// The page's appearance hooks shared by both adapters: the palette's background and the meta
// elements that tell the browser and the window frame which scheme the page shows.

import { BACKGROUND_PROPERTY, COLOR_SCHEME_META, THEME_COLOR_META } from './constants';

/** The trimmed computed "--pnc-bg" of the root element ("" when unset). */
export function pageBackground(doc: Document = document): string {
  const view = doc.defaultView;
  if (!view) return '';
  return view.getComputedStyle(doc.documentElement).getPropertyValue(BACKGROUND_PROPERTY).trim();
}

/** Sets the `content` of the meta element matched by the selector, when the page has one. */
export function setMeta(selector: string, content: string, doc: Document = document): void {
  doc.querySelector(selector)?.setAttribute('content', content);
}

export function setColorScheme(mode: string, doc: Document = document): void {
  setMeta(COLOR_SCHEME_META, mode, doc);
}

export function setThemeColor(color: string, doc: Document = document): void {
  setMeta(THEME_COLOR_META, color, doc);
}
