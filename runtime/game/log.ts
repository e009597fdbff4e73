// Narration log and toast rules, as pure functions over the runtime's values.

import type { LogLine, Toast } from './types';

/** The log shows at most this many lines; older ones scroll away for good. */
export const LOG_LIMIT = 60;
/** A toast stays this long unless a newer one pushes it out. */
export const TOAST_MS = 3200;

/** Whether a line of this kind and key would repeat the last line (then it is shown once). */
export function repeatsLast(log: readonly LogLine[], kind: LogLine['kind'], key: string): boolean {
  const last = log[log.length - 1];
  return last !== undefined && last.kind === kind && last.key === key;
}

/** The log with the line appended and trimmed to the newest `LOG_LIMIT` lines. */
export function withLine(log: readonly LogLine[], line: LogLine): LogLine[] {
  const next = [...log, line];
  return next.length > LOG_LIMIT ? next.slice(next.length - LOG_LIMIT) : next;
}

/** The toast list after `toast` expires: unchanged when a newer toast has already replaced it. */
export function withoutToast(toasts: Toast[], toast: Toast): Toast[] {
  return toasts.includes(toast) ? toasts.filter((entry) => entry !== toast) : toasts;
}
