// The tabs of the case file that a case offers.

import type { Notes } from '$runtime/game/case';

export type Tab = 'journal' | 'evidence' | 'people' | 'notebook';

/** "journal" always; the others only when the case has something to show in them. */
export function offeredTabs(notes: Pick<Notes, 'evidence' | 'people' | 'notebook'>): Tab[] {
  const tabs: Tab[] = ['journal'];
  if ((notes.evidence?.length ?? 0) > 0) tabs.push('evidence');
  if ((notes.people?.length ?? 0) > 0) tabs.push('people');
  if (notes.notebook) tabs.push('notebook');
  return tabs;
}
