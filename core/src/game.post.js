// Game: the page's handle on one play session. Appended to the module's glue, so `Module` is the
// module being made; the embind class GameCore exists once the runtime is up, which is before the
// factory's promise resolves and so before anyone can construct a Game.
//
// GameCore answers a fault as text starting with "!" (see binding.cpp); here it becomes the Error
// the page catches, with exactly the fault's message.

function velmoraAnswer(text) {
  if (text.charCodeAt(0) === 33) throw new Error(text.slice(1));
  return text;
}

// Makes an embind object and runs one of its loaders on it; a fault frees it again and throws.
function velmoraLoaded(load, kind = 'GameCore') {
  const core = new Module[kind]();
  const fault = load(core);
  if (fault !== '') {
    core.delete();
    velmoraAnswer(fault);
  }
  return core;
}

class Game {
  // A prepared case (its texts are keys).
  constructor(caseJson, core) {
    this.core = core || velmoraLoaded((c) => c.load(caseJson));
  }

  // The shipped case, prepared. With an asset table (logical path to served URL, the web build's
  // media table) its locators are the served URLs, and a file missing from the table fails here
  // with "missing asset ..."; without one the core keeps the table it has.
  static shipped(assetTable) {
    if (assetTable !== undefined) velmoraAnswer(Module['installAssetsCore'](JSON.stringify(assetTable)));
    return new Game(undefined, velmoraLoaded((c) => c.loadShipped()));
  }

  // An authored case (texts inline), prepared here.
  static authored(caseJson) {
    return new Game(undefined, velmoraLoaded((c) => c.loadAuthored(caseJson)));
  }

  caseJson() {
    return velmoraAnswer(this.core.caseJson());
  }

  strings() {
    return velmoraAnswer(this.core.strings());
  }

  apply(commandJson) {
    return velmoraAnswer(this.core.apply(commandJson));
  }

  applyChanges(commandJson) {
    return velmoraAnswer(this.core.applyChanges(commandJson));
  }

  start() {
    return velmoraAnswer(this.core.start());
  }

  state() {
    return velmoraAnswer(this.core.state());
  }

  setState(stateJson) {
    velmoraAnswer(this.core.setState(stateJson));
  }

  query(name, argsJson) {
    return velmoraAnswer(this.core.query(name, argsJson === undefined ? '' : argsJson));
  }

  hitTest(x, y) {
    return velmoraAnswer(this.core.hitTest(x, y));
  }

  // Straight to the module's export with the session's own object (embind keeps its address in
  // `$$.ptr`): this runs on every pointer move.
  hitStage(bx, by, bw, bh, sx, sy, sw, sh, reach) {
    return Module['_velmora_hit_stage'](this.core.$$.ptr, bx, by, bw, bh, sx, sy, sw, sh, reach);
  }

  // Frees the session's memory in the module; the Game is unusable afterwards.
  delete() {
    this.core.delete();
    this.core = null;
  }
}

Module['Game'] = Game;

class Translator {
  // Tables as JSON text of key to text; `activeJson` null or "" for a language without a table.
  constructor(activeJson, englishJson) {
    this.core = velmoraLoaded((c) => c.load(activeJson || '', englishJson), 'TranslatorCore');
  }

  // The text of a key with its placeholders filled from `params` (a record of values).
  t(key, params) {
    return velmoraAnswer(this.core.t(key, params === undefined ? '' : JSON.stringify(params))).slice(1);
  }

  missing() {
    return JSON.parse(velmoraAnswer(this.core.missing()));
  }

  delete() {
    this.core.delete();
    this.core = null;
  }
}

Module['Translator'] = Translator;

// embind registers its functions when the runtime starts, after this script ran: look them up
// at call time.
for (const name of ['localeList', 'chooseLocale', 'shippedWalkthrough', 'shippedLocales', 'exitArrow', 'optionOrder']) {
  Module[name] = (...args) => velmoraAnswer(Module[name + 'Core'](...args));
}

// Painted paper (bind_paper.cpp). A raster's bytes live in the module's memory; each is copied out
// in one piece (ArrayBuffer.slice, TypedArray.set of the same element size), never per pixel.

function velmoraPixelBytes(view) {
  return new Uint8ClampedArray(view.buffer.slice(view.byteOffset, view.byteOffset + view.byteLength));
}

Module['paperTexture'] = (surface, w, h, scale) => {
  const pixels = new Module.PaperPixels();
  try {
    velmoraAnswer(pixels.paint(JSON.stringify(surface), w, h, scale));
    return { width: pixels.width(), height: pixels.height(), data: velmoraPixelBytes(pixels.view()) };
  } finally {
    pixels.delete();
  }
};

// The same texture without the copy: `use` gets an ImageData over the module's own memory, valid
// only while it runs (a canvas's putImageData copies it at once). A web view whose ImageData
// refuses such a view gets a copy instead. With `rows` ({first, count}) only that band of rows
// is painted, and the ImageData holds just those rows.
Module['paintPaper'] = (surface, w, h, scale, use, rows) => {
  const pixels = new Module.PaperPixels();
  try {
    const json = JSON.stringify(surface);
    velmoraAnswer(rows ? pixels.paintRows(json, w, h, scale, rows.first, rows.count) : pixels.paint(json, w, h, scale));
    const view = pixels.view();
    const bytes = new Uint8ClampedArray(view.buffer, view.byteOffset, view.length);
    let image;
    try {
      image = new ImageData(bytes, pixels.width(), pixels.height());
    } catch (refused) {
      image = new ImageData(new Uint8ClampedArray(bytes), pixels.width(), pixels.height());
    }
    return use(image);
  } finally {
    pixels.delete();
  }
};

Module['roughStamp'] = (data, rough, seed) => {
  const pixels = new Module.PaperPixels();
  try {
    pixels.reserve(data.length);
    pixels.view().set(new Uint8Array(data.buffer, data.byteOffset, data.length));
    pixels.roughen(rough, seed);
    const view = pixels.view();
    data.set(new Uint8ClampedArray(view.buffer, view.byteOffset, view.length));
  } finally {
    pixels.delete();
  }
};

Module['paperOutline'] = (w, h, outline) =>
  JSON.parse(velmoraAnswer(Module.paperOutlineCore(w, h, JSON.stringify(outline ?? null))));
