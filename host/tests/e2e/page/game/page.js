// A stand-in for the game page with the same outline: a title screen that offers Continue when a
// save exists, a new game through a one-page intro, and a room whose one hotspot (the left half of
// the photo) counts a tick; every step is saved through the host's store as the real adapter does.
// It offers the game's automation hook `window.pnc` (screen, state, game).
const handler = window.webkit?.messageHandlers?.pnc;
let serial = 0;
const invoke = (cmd, args = {}) => handler.postMessage({ cmd, args, id: ++serial });

const game = { id: 'quorril', scenes: { hall: { hotspots: [{ id: 'coat', shape: [[0, 0], [0.5, 0], [0.5, 1], [0, 1]] }] } } };
const SAVE = `${game.id}.save`;

let rid;
const store = async () => (rid ??= await invoke('plugin:store|load', { path: 'game.json' }));
async function read(key) {
  const [value, exists] = await invoke('plugin:store|get', { rid: await store(), key });
  return exists ? value : undefined;
}
async function write(key, value) {
  await invoke('plugin:store|set', { rid: await store(), key, value });
  await invoke('plugin:store|save', { rid: await store() });
}

let screen = 'boot';
let state;
const $ = (id) => document.getElementById(id);
const act = (name) => document.querySelector(`[data-action="${name}"]`);

function show(name) {
  screen = name;
  for (const id of ['title', 'intro', 'play']) $(id).hidden = name !== id;
  if (state) $('where').textContent = `Scene ${state.scene}, tick ${state.ticks}`;
}

async function step(next) {
  state = next;
  show('play');
  await write(SAVE, JSON.stringify({ version: 1, state }));
}

window.pnc = { screen: () => screen, state: () => state, game: () => game };

const saved = await read(SAVE);
act('continue').hidden = saved === undefined;
act('continue').addEventListener('click', () => {
  state = JSON.parse(saved).state;
  show('play');
});
act('new-game').addEventListener('click', () => show('intro'));
act('story-next').addEventListener('click', () => step({ scene: 'hall', ticks: 0, flags: [] }));
document.querySelector('.stage').addEventListener('pointerup', (event) => {
  const box = event.currentTarget.getBoundingClientRect();
  if (event.clientX - box.left < box.width / 2) void step({ ...state, ticks: state.ticks + 1, flags: [...state.flags, 'coat_seen'] });
});
await invoke('plugin:pnc-shell|appearance', { payload: { appearance: 'dark', background: '#121214' } });
show('title');
