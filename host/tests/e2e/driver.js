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
  // A play is "clip" (the silent unlock clip, a data: address), "voice" (a recorded line) or
  // "film" (a video).
  const plays = [];
  let pressed = false;
  const play = HTMLMediaElement.prototype.play;
  const kindOf = (el) => (el instanceof HTMLVideoElement ? 'film' : el.src.startsWith('data:') ? 'clip' : 'voice');
  HTMLMediaElement.prototype.play = function () {
    const started = play.call(this);
    const entry = { kind: kindOf(this), result: 'pending', gesture: pressed };
    plays.push(entry);
    started.then(() => (entry.result = 'played'), (e) => (entry.result = `${e?.name ?? e} (media error ${this.error?.code ?? 'none'})`));
    return started;
  };
  // A film that fails to load is skipped without ever being played: its error counts instead.
  document.addEventListener('error', (e) => {
    if (!(e.target instanceof HTMLVideoElement)) return;
    const code = e.target.error?.code;
    plays.push({ kind: 'film', result: `${code === 4 ? 'NotSupportedError' : 'MediaError'} (media error ${code})`, gesture: pressed });
  }, true);
  // Every video that reached its "playing" event: which film it is and the scheme of its source
  // (the web view plays none from the asset scheme; the page hands it blob: addresses).
  const filmsPlaying = [];
  const filmRole = (el) =>
    el.hasAttribute('data-transition') ? 'transition' : el.hasAttribute('data-loop-clip') ? 'loop' : el.hasAttribute('data-outro-video') ? 'outro' : 'other';
  document.addEventListener('playing', (e) => {
    if (!(e.target instanceof HTMLVideoElement)) return;
    filmsPlaying.push({ role: filmRole(e.target), scheme: new URL(e.target.currentSrc || e.target.src, location.href).protocol });
  }, true);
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
  // Outcomes by kind, before and after run.py's key press.
  const audioReport = () => {
    const count = (gesture) => {
      const counts = {};
      for (const { kind, result } of plays.filter((p) => p.gesture === gesture)) counts[`${kind} ${result}`] = (counts[`${kind} ${result}`] ?? 0) + 1;
      return counts;
    };
    return { beforeTheKey: count(false), afterTheKey: count(true), contexts: contexts.map((c) => c.state) };
  };

  // ─── Hand-over to run.py ──────────────────────────────────────────────────────────────────────
  // run.py writes {"go": "<phase>:<kind>"} into e2e-go.json next to game.json once it has done
  // its part of a report (taken a screenshot, measured the memory, pressed a key); the page
  // waits for that instead of for a guessed time.
  const goStore = (await call('plugin:store|load', { path: 'e2e-go.json' })).value;
  const handOver = async (kind, data = {}) => {
    report(kind, data);
    await until(`run.py after "${kind}"`, async () => {
      await call('plugin:store|reload', { rid: goStore });
      const answer = await call('plugin:store|get', { rid: goStore, key: 'go' });
      return answer.ok && answer.value[1] && answer.value[0] === `${phase}:${kind}`;
    }, 60000);
  };

  // A key pressed by run.py on the virtual display: a player's own gesture, after which the web
  // view lets the page make sound. H asks for a hint, which reads it aloud a second later; until
  // that line's start has an outcome. A page without a voice player (the stand-in) has none.
  async function hintAloud() {
    if (!plays.some((p) => p.kind === 'clip')) return false;
    await handOver('press', { key: 'h' });
    pressed = true;
    // a loaded machine may take many seconds to set up the first media pipeline of a voice (two
    // cores shared with a render once took more than 30 s), as long as the title screen may take
    await until('the hint to be read aloud', () => plays.some((p) => p.gesture && p.kind === 'voice' && p.result !== 'pending'), 60000);
    return true;
  }

  // ─── The title screen ─────────────────────────────────────────────────────────────────────────
  const titleDrawn = async () => {
    await until('the title screen', () => screen() === 'title' && action('new-game'), 60000);
    // Drawn means: its photo decoded and its fonts in.
    await until('the title photo', () => [...document.querySelectorAll('[data-title-screen] img')].every((i) => i.complete));
    await document.fonts.ready;
    await frame();
  };

  // Settled: the photo's fade-in and every other short animation over; endless ones and the
  // photo's slow drift (seconds long) go on.
  const titleSettled = async () => {
    const settling = (a) => {
      const timing = a.effect?.getComputedTiming();
      return a.playState === 'running' && timing?.iterations !== Infinity && Number(timing?.duration) <= 2000;
    };
    const photos = () => [...document.querySelectorAll('[data-title-screen] img')];
    await until('the title photo to fade in', () => photos().every((i) => Number(getComputedStyle(i).opacity) > 0.99), 10000);
    await until('the title screen to settle', () => !document.getAnimations().some(settling), 5000).catch(() => undefined);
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

  // ─── The bench ────────────────────────────────────────────────────────────────────────────────
  // The asset scheme end to end: the web view's request, the host's lookup and decompression, the
  // response's way back. Every address differs in its query, which the server ignores, so no
  // cache answers in its place.
  async function fetchFilm(url, times = 10) {
    const once = async (n) => (await (await fetch(`${url}?bench=${n}`, { cache: 'no-store' })).arrayBuffer()).byteLength;
    const bytes = await once(0);
    const started = performance.now();
    for (let n = 1; n <= times; n++) await once(n);
    return { bytes, times, ms: performance.now() - started };
  }

  // Every scene shown once in play and every document opened once, through the automation hook;
  // run.py measures the memory after each of two such rounds. The stand-in page has no game.
  async function roundsThroughTheGame() {
    const game = window.pnc?.game();
    if (!game?.scenes || typeof window.pnc.show !== 'function') return;
    const start = window.pnc.state();
    for (const round of ['round1', 'round2']) {
      for (const scene of Object.keys(game.scenes)) await window.pnc.show({ state: { ...start, scene }, screen: 'play' });
      const state = { ...start, scene: game.start.scene };
      for (const id of Object.keys(game.documents ?? {})) {
        const modal = { type: 'doc', title: '', pages: [`doc:${id}`], caption: '' };
        await window.pnc.show({ state, screen: 'play', modals: [modal] });
      }
      await handOver(round);
    }
  }

  // ─── The runs ─────────────────────────────────────────────────────────────────────────────────
  try {
    await titleDrawn();
    report('title', {
      maximized: await maximized(),
      size: (await call('plugin:window|inner_size', mainWindow)).value,
      buttons: [...document.querySelectorAll('[data-title-screen] [data-action]')].filter(shown).map((b) => b.dataset.action),
      fonts: fonts(),
    });
    await titleSettled();
    await handOver('settled');
    if (phase === 'first') {
      report('restored', { size: await restoredSize() });
      await throughTheIntro();
      report('started', { state: state(), opening: Boolean(window.pnc.game().start?.video), films: [...filmsPlaying] });
      await handOver('room');
      const hotspot = await clickAHotspot();
      const hinted = await hintAloud();
      const rid = await saved();
      report('played', { hotspot, hinted, state: state(), audio: audioReport() });
      report('refused', await call('plugin:window|set_title', { label: 'main', value: 'Other' }));
      report('links', await links());
      // Set just before the exit and not saved: it reaches the file only if the store is written
      // before the process ends.
      await call('plugin:store|set', { rid, key: 'e2e.exit', value: phase });
    } else if (phase === 'second') {
      action('continue').click();
      await until('the game to continue', () => screen() === 'play');
      report('continued', { state: state() });
    } else if (phase === 'bench') {
      if ('__BENCH_FILM__') report('fetched', await fetchFilm('__BENCH_FILM__'));
      if ('__BENCH_ROUNDS__') await roundsThroughTheGame();
    }
    report('exiting');
    await call('plugin:app|exit', { code: 0 });
  } catch (e) {
    report('error', { message: String(e?.message ?? e), screen: screen() });
    await call('plugin:app|exit', { code: 3 });
  }
})();
