// Drives the game page from inside the web view for the host's end-to-end test. run.py replaces
// __PHASE__ ("first", "second" or "bench") and __ALLOWED_URL__, and reads the reports from
// standard output. It knows the page only by what a player sees and by the automation hook
// `window.pnc` (screen, state, game): the stand-in page of page/ offers the same.
(async () => {
  const phase = '__PHASE__';
  const report = (kind, data = {}) =>
    window.webkit.messageHandlers.velmoraTest.postMessage(JSON.stringify({ kind, ...data }));
  const bridge = window.webkit.messageHandlers.pnc;
  let serial = 1e6;
  const call = async (cmd, args = {}) => {
    try {
      return { ok: true, value: await bridge.postMessage({ cmd, args, id: ++serial }) };
    } catch (e) {
      return { ok: false, error: String(e?.message ?? e) };
    }
  };
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  // Every wait polls; the limits are generous because a loaded 2-core machine is slow.
  const until = async (what, test, ms = 30000) => {
    const end = Date.now() + ms;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  };
  const frame = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const shown = (el) => el !== null && el.getClientRects().length > 0;
  const action = (name) => {
    const el = document.querySelector(`[data-action="${name}"]`);
    return shown(el) ? el : null;
  };
  const screen = () => window.pnc?.screen?.();
  const state = () => JSON.parse(JSON.stringify(window.pnc.state()));

  // ─── Sound ────────────────────────────────────────────────────────────────────────────────────
  // Every play() of a media element and how it ended, and the effects' audio context. Errors and
  // refusals of every kind reach run.py as the web view's console lines, from the first script on.
  const audio = { plays: 0, played: 0, refused: [], errors: [] };
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function () {
    if (this instanceof HTMLAudioElement) {
      audio.plays += 1;
      this.addEventListener('error', () => audio.errors.push(`${this.src.slice(-40)}: ${this.error?.message || this.error?.code}`));
    }
    const started = play.call(this);
    if (this instanceof HTMLAudioElement)
      started.then(() => (audio.played += 1), (e) => audio.refused.push(String(e?.name ?? e)));
    return started;
  };
  const contexts = [];
  if (window.AudioContext) {
    const Native = window.AudioContext;
    window.AudioContext = class extends Native {
      constructor(...args) {
        super(...args);
        contexts.push(this);
      }
    };
  }
  const audioReport = () => ({ ...audio, contexts: contexts.map((c) => c.state) });

  // ─── Hand-over to run.py ──────────────────────────────────────────────────────────────────────
  // run.py writes {"go": phase} into e2e-go.json next to game.json once it has taken its
  // screenshot or measured the memory; the page waits for that instead of for a guessed time.
  const goStore = (await call('plugin:store|load', { path: 'e2e-go.json' })).value;
  const handOver = async (kind, data) => {
    report(kind, data);
    await until('run.py', async () => {
      await call('plugin:store|reload', { rid: goStore });
      const answer = await call('plugin:store|get', { rid: goStore, key: 'go' });
      return answer.ok && answer.value[1] && answer.value[0] === phase;
    }, 60000);
  };

  // ─── The title screen ─────────────────────────────────────────────────────────────────────────
  const titleDrawn = async () => {
    await until('the title screen', () => screen() === 'title' && action('new-game'));
    // Drawn means: its photo decoded, its fonts in, and nothing moving any more.
    await until('the title photo', () => [...document.querySelectorAll('[data-title-screen] img')].every((i) => i.complete));
    await document.fonts.ready;
    const settling = (a) => a.playState === 'running' && a.effect?.getTiming().iterations !== Infinity;
    await until('the title screen to settle', () => !document.getAnimations().some(settling), 10000).catch(() => undefined);
    await frame();
  };

  function fonts() {
    const loaded = new Set([...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family.replace(/["']/g, '')));
    const failed = [...document.fonts].filter((f) => f.status === 'error').map((f) => `${f.family} ${f.weight} ${f.style}`);
    const used = {};
    for (const [what, el] of [['heading', document.querySelector('h1')], ['button', action('new-game')]]) {
      if (!el) continue;
      const family = getComputedStyle(el).fontFamily.split(',')[0].trim().replace(/["']/g, '');
      used[what] = { family, loaded: loaded.has(family) };
    }
    return { faces: document.fonts.size, failed, used };
  }

  // ─── Playing ──────────────────────────────────────────────────────────────────────────────────
  async function throughTheIntro() {
    action('new-game').click();
    await until('the game to start', () => screen() !== 'title');
    while (screen() === 'intro') {
      const next = await until('the intro page', () => screen() !== 'intro' || action('story-next'));
      if (next === true) break;
      next.click();
      await until('the next intro page', () => screen() !== 'intro' || action('story-next') !== next || !next.isConnected, 5000)
        .catch(() => undefined);
    }
    await until('play', () => screen() === 'play');
    await roomShown();
  }

  async function roomShown() {
    await until('the room', () => {
      const stage = document.querySelector('.stage[data-scene]');
      return shown(stage) && !stage.hasAttribute('data-pending') && !document.querySelector('[data-transition]');
    });
    // First-time tips sit over the photo; a player dismisses them.
    for (let tip; (tip = action('tip-ok')); ) {
      tip.click();
      await frame();
    }
  }

  function inside(polygon, [x, y]) {
    let hit = false;
    for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
      const [xi, yi] = polygon[i];
      const [xj, yj] = polygon[j];
      if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) hit = !hit;
    }
    return hit;
  }

  // A point well inside a hotspot's outline: its vertex mean, or else the first midpoint
  // between it and a vertex that lies inside.
  function pointIn(shape) {
    const mean = shape.reduce(([sx, sy], [x, y]) => [sx + x / shape.length, sy + y / shape.length], [0, 0]);
    if (inside(shape, mean)) return mean;
    return shape.map(([x, y]) => [(x + mean[0]) / 2, (y + mean[1]) / 2]).find((p) => inside(shape, p));
  }

  // A mouse click on the room photo as the pointer events a player's click makes.
  function clickStage(stage, [x, y]) {
    const box = stage.getBoundingClientRect();
    const at = { clientX: box.left + x * box.width, clientY: box.top + y * box.height };
    const common = { ...at, bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 0 };
    stage.dispatchEvent(new PointerEvent('pointermove', { ...common, buttons: 0 }));
    stage.dispatchEvent(new PointerEvent('pointerdown', { ...common, buttons: 1 }));
    stage.dispatchEvent(new PointerEvent('pointerup', { ...common, buttons: 0 }));
    stage.dispatchEvent(new MouseEvent('click', { ...at, bubbles: true, cancelable: true, button: 0 }));
  }

  // Clicks the room's hotspots in order until one changes the game's state (a hidden one does not).
  async function clickAHotspot() {
    const before = JSON.stringify(window.pnc.state());
    const scene = state().scene;
    for (const spot of window.pnc.game().scenes[scene]?.hotspots ?? []) {
      const point = pointIn(spot.shape);
      const stage = document.querySelector('.stage[data-scene]');
      if (!point || !stage) continue;
      clickStage(stage, point);
      const changed = await until(`hotspot ${spot.id}`, () => JSON.stringify(window.pnc.state()) !== before, 1500)
        .catch(() => false);
      if (changed) return spot.id;
    }
    throw new Error(`no hotspot of ${scene} changed the game`);
  }

  // Until the page's save in the host's store holds the state on screen.
  async function saved() {
    const rid = (await call('plugin:store|load', { path: 'game.json' })).value;
    const want = JSON.stringify(state());
    await until('the save', async () => {
      const answer = await call('plugin:store|get', { rid, key: `${window.pnc.game().id}.save` });
      if (!answer.ok || !answer.value[1]) return false;
      return JSON.stringify(JSON.parse(answer.value[0]).state) === want;
    }, 10000);
    return rid;
  }

  // ─── The host ─────────────────────────────────────────────────────────────────────────────────
  const mainWindow = { label: 'main' };
  const maximized = async () => (await call('plugin:window|is_maximized', mainWindow)).value;

  async function restoredSize() {
    await call('plugin:window|internal_toggle_maximize', mainWindow);
    await until('the restored window', async () => !(await maximized()), 5000);
    const size = await until('the restored size', async () => {
      const s = (await call('plugin:window|inner_size', mainWindow)).value;
      return s.width < 1900 ? s : null;
    }, 5000).catch(async () => (await call('plugin:window|inner_size', mainWindow)).value);
    await call('plugin:window|internal_toggle_maximize', mainWindow);
    await until('the maximized window', maximized, 5000);
    return size;
  }

  async function links() {
    // Links with target "_blank": the allowed one goes to the system's handler, the other
    // nowhere; the page stays where it is either way.
    const before = location.href;
    for (const href of ['https://evil.example/x', '__ALLOWED_URL__']) {
      const a = Object.assign(document.createElement('a'), { href, target: '_blank', textContent: 'link' });
      document.body.append(a);
      a.click();
      a.remove();
      await frame();
    }
    return { stayed: location.href === before };
  }

  // ─── The runs ─────────────────────────────────────────────────────────────────────────────────
  try {
    await titleDrawn();
    await handOver('title', {
      maximized: await maximized(),
      size: (await call('plugin:window|inner_size', mainWindow)).value,
      buttons: [...document.querySelectorAll('[data-title-screen] [data-action]')].filter(shown).map((b) => b.dataset.action),
      fonts: fonts(),
    });
    if (phase === 'first') {
      report('restored', { size: await restoredSize() });
      await throughTheIntro();
      report('started', { state: state() });
      const hotspot = await clickAHotspot();
      const rid = await saved();
      report('played', { hotspot, state: state(), audio: audioReport() });
      report('refused', await call('plugin:window|set_title', { label: 'main', value: 'Other' }));
      report('links', await links());
      // Set and not saved: only the exit can have written it.
      await call('plugin:store|set', { rid, key: 'e2e.exit', value: phase });
    } else if (phase === 'second') {
      action('continue').click();
      await until('the game to continue', () => screen() === 'play');
      report('continued', { state: state() });
    }
    report('exiting');
    await call('plugin:app|exit', { code: 0 });
  } catch (e) {
    report('error', { message: String(e?.message ?? e), screen: screen() });
    await call('plugin:app|exit', { code: 3 });
  }
})();
