// A stand-in for the game page: a title screen that offers Continue when a save exists, a new
// game, and one action; every step is saved through the host's store as the real adapter does.
const handler = window.webkit?.messageHandlers?.pnc;
let serial = 0;
const invoke = (cmd, args = {}) => handler.postMessage({ cmd, args, id: ++serial });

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

function show(name) {
  screen = name;
  $('title').hidden = name !== 'title';
  $('play').hidden = name !== 'play';
  if (state) $('where').textContent = `Scene ${state.scene}, tick ${state.ticks}`;
}

async function step(next) {
  state = next;
  show('play');
  await write('quorril.save', JSON.stringify({ version: 1, state }));
}

window.pnc = { screen: () => screen, state: () => state };

const saved = await read('quorril.save');
$('continue').hidden = saved === undefined;
$('continue').addEventListener('click', () => {
  state = JSON.parse(saved).state;
  show('play');
});
$('new').addEventListener('click', () => step({ scene: 'hall', ticks: 0, flags: [] }));
$('look').addEventListener('click', () => step({ ...state, ticks: state.ticks + 1, flags: [...state.flags, 'coat_seen'] }));
await invoke('plugin:pnc-shell|appearance', { payload: { appearance: 'dark', background: '#121214' } });
show('title');
