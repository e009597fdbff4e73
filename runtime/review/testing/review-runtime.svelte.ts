// An observable stand-in for the runtime's modal stack and review fields, for the watcher test.

import type { PlatformAdapter, ReviewRecord } from '../../platform/types';
import type { ModalLike, ReviewRuntime } from '../review';

export class ReviewFixture implements ReviewRuntime {
  modals = $state.raw<ModalLike[]>([]);
  review = $state.raw<ReviewRecord>({ docs: [], asked: false, ended: false });
  screen = 'play';
  channel = 'play';

  constructor(readonly options: { platform: PlatformAdapter; stores?: { play?: string } }) {}

  storageKey(name: string): string {
    return `quorril.${name}`;
  }
}
