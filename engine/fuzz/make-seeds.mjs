// Writes the fuzz targets' seed inputs from a real play: the shipped walkthrough through the
// WebAssembly core (its request lines, states and saves), the web build's asset paths, the bridge
// messages the page sends and a store file as the host writes it. Run after `make build`:
//   node engine/fuzz/make-seeds.mjs
import { mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadCore } from '../../core/tests/support/load-core.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const seedDir = (part, target) => {
  const dir = join(root, part, 'fuzz', 'seeds', target);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
};
const write = (dir, list) => list.forEach((text, i) => writeFileSync(join(dir, String(i).padStart(3, '0')), text));

const core = await loadCore();
const game = core.Game.shipped();
const walkthrough = JSON.parse(core.shippedWalkthrough());
const apply = (command) => JSON.parse(game.apply(JSON.stringify(command)));

// Each step's commands, as the driver sends them.
function commandsOf(step) {
  const puzzles = (list = []) => list.flatMap((p) => p.inputs.map((input) => ({ type: 'puzzle', id: p.id, input })));
  switch (step.op) {
    case 'click': return [{ type: 'goto', scene: step.scene }, { type: 'click', hotspot: step.hs }, ...puzzles(step.puzzles)];
    case 'use': return [{ type: 'goto', scene: step.scene }, { type: 'use', item: step.item, hotspot: step.hs }, ...puzzles(step.puzzles)];
    case 'combine': return [{ type: 'combine', a: step.a, b: step.b }];
    case 'puzzle': return puzzles([step]);
    default: return [];
  }
}

const lines = [];
const states = [];
const saves = [];
apply({ type: 'start' });
for (const step of walkthrough) {
  const state = game.state();
  const commands = commandsOf(step);
  for (const command of commands) apply(command);
  const save = game.query('wrapSave');
  states.push(game.state());
  saves.push(save);
  const queries = [
    { query: 'hintTarget' }, { query: 'score' }, { query: 'objectiveList' },
    { query: 'hitTest', args: { point: [0.5, 0.5] } }, { query: 'loadSave', args: { value: JSON.parse(save) } },
  ];
  lines.push([`{"state":${state}}`, ...commands.map((c) => JSON.stringify({ command: c })), JSON.stringify(queries[lines.length % queries.length])].join('\n'));
}

write(seedDir('engine', 'session_line_fuzz'), lines);
write(seedDir('engine', 'save_reader_fuzz'), [...saves.filter((_, i) => i % 2 === 0), ...states.filter((_, i) => i % 5 === 0)]);

// A store file as the host writes it: one member per line, each value a JSON text.
const settings = JSON.stringify({ locale: 'de-DE', theme: 'dark', voiceVolume: 1, effectsVolume: 0.5 });
const storeFiles = saves.filter((_, i) => i % 6 === 0).map((save, i) =>
  JSON.stringify({ 'quorril.save': save, 'quorril.settings': settings, 'quorril.voiced': JSON.stringify(['hint.1', 'hint.2'].slice(0, i % 3)), 'quorril.tips': '[]' }, null, 2));
storeFiles.push('{}', JSON.stringify({ 'quorril.locale': '"ru-RU"', 'quorril.dev.keep-state': 'false' }, null, 2));
write(seedDir('host', 'store_file_fuzz'), storeFiles);

// The bridge messages the page sends (the target reads one a line).
let id = 1;
const message = (cmd, args) => JSON.stringify(args === undefined ? { cmd, id: id++ } : { cmd, args, id: id++ });
write(seedDir('host', 'ipc_message_fuzz'), [
  message('plugin:store|load', { path: 'game.json' }),
  message('plugin:store|get', { rid: 1, key: 'quorril.save' }),
  message('plugin:store|set', { rid: 1, key: 'quorril.save', value: saves[3] }),
  message('plugin:store|set', { rid: 1, key: 'quorril.settings', value: settings }),
  message('plugin:store|save', { rid: 1 }),
  message('plugin:store|delete', { rid: 1, key: 'quorril.voiced' }),
  message('plugin:pnc-shell|channel'),
  message('plugin:pnc-shell|request_review'),
  message('plugin:pnc-shell|appearance', { payload: { appearance: 'light', background: '#efebe3' } }),
  message('plugin:opener|open_url', { url: 'https://velmora.game/support' }),
  message('plugin:window|set_fullscreen', { value: true }),
  message('plugin:window|is_fullscreen'),
  message('plugin:app|register_listener', { event: 'back-button', handler: 7 }),
  message('plugin:event|listen', { event: 'store://change', target: { kind: 'Any' }, handler: 3 }),
  message('plugin:window|close'),
  // a run's store traffic, one message a line, as the adapter sends it
  [message('plugin:store|load', { path: 'game.json' }),
    message('plugin:store|set', { rid: 1, key: 'quorril.save', value: saves[1] }),
    message('plugin:store|save', { rid: 1 }),
    message('plugin:store|entries', { rid: 1 })].join('\n'),
]);

// Requests of the asset scheme: every file of the web build (a sample of the media), as the page
// and its media elements ask for them, the page paths with their fallbacks, and byte ranges.
const web = join(root, 'build', 'web');
const files = [];
const walk = (dir) => readdirSync(dir, { withFileTypes: true }).forEach((e) =>
  e.isDirectory() ? walk(join(dir, e.name)) : files.push('/' + relative(web, join(dir, e.name))));
walk(web);
const sample = files.filter((f, i) => !/\.(mp3|woff2?|webp)$/.test(f) || i % 12 === 0);
write(seedDir('host', 'request_path_fuzz'), [
  ...sample.map((f) => encodeURI(f)),
  '/', '/game/', '/game', '/privacy', '/game/index.html?locale=ru#top', '/assets/case%20notes.txt', '/missing.webp',
  // a media element seeking in a film and a voice of the target's small site (path, line feed, Range)
  ...['bytes=0-99', 'bytes=100-', 'bytes=-500', 'bytes=0-'].map((r) => `/assets/door-abcdef01.mp4\n${r}`),
  '/assets/step-5e5e5e5e.mp3\nbytes=0-1',
]);
console.log(`seeds: ${lines.length} session lines, ${saves.length} saves, ${storeFiles.length} store files, ${sample.length} asset paths`);
