// The developer menu's tree of scenes: the case's atlas, or one chapter of every scene in case order.

import type { AtlasChapter, CaseDefinition } from '$runtime/game/case';

export function sceneTree(game: Pick<CaseDefinition, 'atlas' | 'scenes'>): readonly AtlasChapter[] {
  if (game.atlas && game.atlas.length > 0) return game.atlas;
  return [{ name: 'Scenes', locations: [{ name: '', scenes: Object.keys(game.scenes) }] }];
}
