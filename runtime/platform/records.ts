// Read rules of the persisted records: anything malformed gives the defaults field by field.

import { DEFAULT_THEME, DEFAULT_TRANSITIONS, TEXT_SIZES } from './constants';
import type { ReviewRecord, TextSize, ThemeName, TransitionMode } from './types';

/** Parses JSON text, giving `undefined` for nothing or text that is not JSON. */
export function parseJson(text: string | undefined): unknown {
  if (text === undefined) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

function asRecord(value: unknown): Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : {};
}

/** The texts of a list, other entries dropped; a non-list gives an empty list. */
export function textList(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];
}

// ─── Settings ────────────────────────────────────────────────────────────────────────────────────

/** The settings as read, before the language is chosen. */
export interface StoredSettings {
  /** The stored language code, or "" when it is not text. */
  locale: string;
  theme: ThemeName;
  voiceVolume: number;
  effectsVolume: number;
  transitions: TransitionMode;
  textSize: TextSize;
  contrast: boolean;
}

function volume(value: unknown, fallback: number): number {
  if (typeof value !== 'number' || Number.isNaN(value)) return fallback;
  return Math.min(1, Math.max(0, value));
}

/** One of the offered text sizes, else the first. */
function textSize(value: unknown): TextSize {
  return TEXT_SIZES.find((size) => size === value) ?? TEXT_SIZES[0];
}

/** The settings record's read rules; `muted` true only lowers the defaults of both volumes to 0. */
export function readSettingsRecord(text: string | undefined): StoredSettings {
  const record = asRecord(parseJson(text));
  const muted = record.muted === true;
  return {
    locale: typeof record.locale === 'string' ? record.locale : '',
    theme: record.theme === 'light' || record.theme === 'dark' ? record.theme : DEFAULT_THEME,
    voiceVolume: volume(record.voiceVolume, muted ? 0 : 1),
    effectsVolume: volume(record.effectsVolume, muted ? 0 : 0.5),
    transitions: record.transitions === 'quick' || record.transitions === 'films' ? record.transitions : DEFAULT_TRANSITIONS,
    textSize: textSize(record.textSize),
    contrast: record.contrast === true,
  };
}

// ─── Review record ───────────────────────────────────────────────────────────────────────────────

export function emptyReview(): ReviewRecord {
  return { docs: [], asked: false, ended: false };
}

/** The review record's read rules: non-text titles dropped, the flags true only when exactly true. */
export function readReviewRecord(text: string | undefined): ReviewRecord {
  const record = asRecord(parseJson(text));
  return { docs: textList(record.docs), asked: record.asked === true, ended: record.ended === true };
}
