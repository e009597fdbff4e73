// The case's own views, as the game page hands them to the runtime: the phone puzzle's view and
// the living-room TV, a surface drawn on a canvas of its native size.

import type { RuntimeOptions } from '$runtime/game/types';
import PhoneView from './PhoneView.svelte';
import TvScreen from './TvScreen.svelte';

export const caseViews: NonNullable<RuntimeOptions['views']> = {
  puzzles: { 'quorril.phone': PhoneView },
  surfaces: { tv: { view: TvScreen, width: 1900, height: 1070 } },
};
