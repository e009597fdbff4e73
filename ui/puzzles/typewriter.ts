// The conversation's typewriter: lines appear one character at a time, pausing longer after
// punctuation, with a little jitter so that the rhythm does not sound mechanical.

export interface TypedLine {
  id: number;
  kind: string;
  text: string;
  /** Characters revealed so far. */
  shown: number;
  face?: string;
}

/** Milliseconds before the character after the given one is revealed. */
const PAUSES: Readonly<Record<string, number>> = {
  ' ': 34,
  ',': 130,
  ';': 150,
  ':': 150,
  '—': 160,
  '.': 280,
  '?': 300,
  '!': 300,
  '…': 380,
};
const OTHER_PAUSE = 16;
const FIRST_AFTER_OTHER_KIND = 520;
const FIRST_AFTER_SAME_KIND = 260;
const JITTER = 0.9;

export function pauseAfter(character: string): number {
  return PAUSES[character] ?? OTHER_PAUSE;
}

export interface TypewriterOptions {
  /** Reduced motion: every line is shown at once. */
  still: () => boolean;
  /** Called with the new line list whenever it changes. */
  onChange: (lines: TypedLine[]) => void;
  /** Uniform in [0, 1); the page's ordinary random source by default. */
  random?: () => number;
}

export class Typewriter {
  #lines: TypedLine[] = [];
  #timer: ReturnType<typeof setTimeout> | undefined;
  #serial = 0;
  readonly #options: TypewriterOptions;

  constructor(options: TypewriterOptions) {
    this.#options = options;
  }

  get lines(): TypedLine[] {
    return this.#lines;
  }

  /** Some text is still hidden. */
  get busy(): boolean {
    return this.#lines.some((line) => line.shown < line.text.length);
  }

  /** Adds a line, fully shown or to be typed out. */
  add(kind: string, text: string, options: { shown?: boolean; face?: string } = {}): void {
    const full = options.shown === true || this.#options.still();
    const line: TypedLine = { id: ++this.#serial, kind, text, shown: full ? text.length : 0 };
    if (options.face) line.face = options.face;
    this.#set([...this.#lines, line]);
    if (!full) this.#schedule();
  }

  /** Reveals everything at once and cancels the pending step. */
  finish(): void {
    this.#cancel();
    if (this.busy) this.#set(this.#lines.map((line) => ({ ...line, shown: line.text.length })));
  }

  /** Stops typing for good (the view goes away). */
  dispose(): void {
    this.#cancel();
  }

  #set(lines: TypedLine[]): void {
    this.#lines = lines;
    this.#options.onChange(lines);
  }

  #cancel(): void {
    if (this.#timer !== undefined) clearTimeout(this.#timer);
    this.#timer = undefined;
  }

  #delayFor(index: number): number {
    const line = this.#lines[index]!;
    const base =
      line.shown === 0
        ? index > 0 && this.#lines[index - 1]!.kind === line.kind
          ? FIRST_AFTER_SAME_KIND
          : FIRST_AFTER_OTHER_KIND
        : pauseAfter(line.text[line.shown - 1]!);
    return base * (0.55 + JITTER * (this.#options.random ?? Math.random)());
  }

  #schedule(): void {
    if (this.#timer !== undefined) return;
    const index = this.#lines.findIndex((line) => line.shown < line.text.length);
    if (index < 0) return;
    this.#timer = setTimeout(() => {
      this.#timer = undefined;
      const line = this.#lines[index];
      if (!line) return;
      this.#set(this.#lines.map((l, i) => (i === index ? { ...l, shown: l.shown + 1 } : l)));
      this.#schedule();
    }, this.#delayFor(index));
  }
}
