// The key-handler stack: every mounted view that takes keys registers here, and only the topmost
// handler is asked, so an open dialog hides every handler below it.

import type { KeyHandler } from './types';

export class KeyStack {
  #handlers: KeyHandler[] = [];

  /** Puts the handler on top; the returned function removes it again. */
  push(handler: KeyHandler): () => void {
    this.#handlers.push(handler);
    return () => this.remove(handler);
  }

  /** Removes the handler's last occurrence (a view mounted twice leaves its first copy). */
  remove(handler: KeyHandler): void {
    const at = this.#handlers.lastIndexOf(handler);
    if (at >= 0) this.#handlers.splice(at, 1);
  }

  /** Offers the key to the topmost handler; when it takes it, its default action is prevented. */
  route(event: KeyboardEvent): boolean {
    const top = this.#handlers[this.#handlers.length - 1];
    if (top === undefined || !top(event)) return false;
    event.preventDefault();
    return true;
  }
}
