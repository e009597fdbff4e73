// The build's media catalogue, as the game page hands it over (logical path such as
// "scenes/living.webp" to served address), and the lookup of the case's locators in it.

export type MediaTable = Readonly<Record<string, string>>;

export class MediaCatalogue {
  #table: MediaTable;
  #byFile: Map<string, string> | undefined;

  constructor(table: MediaTable = {}) {
    this.#table = table;
  }

  /** The served address of a logical path ("cursors/look.webp"); undefined when the build has none. */
  get(path: string): string | undefined {
    return Object.hasOwn(this.#table, path) ? this.#table[path] : undefined;
  }

  /**
   * The served address of a case locator ("/assets/living.webp", or a logical path); a locator the
   * catalogue lacks is served as it stands, and none is "".
   */
  url(locator: string | undefined): string {
    if (!locator) return '';
    const direct = this.get(locator);
    if (direct) return direct;
    if (locator.startsWith(PREFIX)) {
      const name = locator.slice(PREFIX.length);
      const found = this.get(name) ?? this.#byName(name);
      if (found) return found;
    }
    return locator;
  }

  // The catalogue is keyed by logical path; the case names the file only.
  #byName(file: string): string | undefined {
    if (!this.#byFile) {
      this.#byFile = new Map();
      for (const [path, url] of Object.entries(this.#table)) {
        const base = path.slice(path.lastIndexOf('/') + 1);
        if (!this.#byFile.has(base)) this.#byFile.set(base, url);
      }
    }
    return this.#byFile.get(file);
  }
}

const PREFIX = '/assets/';
