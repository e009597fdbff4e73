// Reading a stored save back: every defect (not JSON, a newer format, a missing migration, an
// invalid state) gives no state, never an error.

import type { Game, GameState, QueryArgs, QueryName, QueryResults } from '$core';
import type { Migrations } from './types';

function ask<K extends QueryName>(session: Game, name: K, args: QueryArgs[K]): QueryResults[K] {
  return JSON.parse(session.query(name, JSON.stringify(args))) as QueryResults[K];
}

// The core's own loadSave knows no migrations; with a table of them the steps between the record's
// version and the case's run here, between the core's unwrap and its validation.
function migrate(session: Game, value: unknown, migrations: Migrations): GameState | null {
  const record = ask(session, 'unwrapSave', { value });
  const target = ask(session, 'saveVersion', {});
  if (record.version > target) return null;
  let state = record.state;
  for (let version = record.version; version < target; version++) {
    const step = migrations[version];
    if (typeof step !== 'function') return null;
    const next = step(state);
    if (next !== undefined && next !== null) state = next;
  }
  return ask(session, 'validateState', { value: state });
}

/** The playable state in a stored save text, or `undefined`. */
export function restoreSave(session: Game, text: string | undefined, migrations?: Migrations): GameState | undefined {
  if (text === undefined) return undefined;
  try {
    const value = JSON.parse(text) as unknown;
    const state =
      migrations !== undefined && Object.keys(migrations).length > 0
        ? migrate(session, value, migrations)
        : ask(session, 'loadSave', { value });
    return state ?? undefined;
  } catch {
    return undefined;
  }
}
