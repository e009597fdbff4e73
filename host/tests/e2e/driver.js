// Drives the game page from inside the web view for the host's end-to-end test. run.py replaces
// __PHASE__ ("first", "second" or "bench") and reads the reports from standard output.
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
  const until = async (what, test, ms = 60000) => {
    const end = Date.now() + ms;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  };
  const visibleButtons = () =>
    [...document.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0);
  const button = (label) => visibleButtons().find((b) => b.textContent.trim().startsWith(label));
  const frame = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));

  try {
    await until('the title screen', () => window.pnc?.screen?.() === 'title' && button('New game'));
    await frame();
    const window_ = { label: 'main' };
    report('title', {
      maximized: (await call('plugin:window|is_maximized', window_)).value,
      size: (await call('plugin:window|inner_size', window_)).value,
      buttons: visibleButtons().map((b) => b.textContent.trim()),
    });
    await sleep(1500); // run.py takes its screenshot or measures memory now
    if (phase === 'first') {
      // Restored, the window has its configured size.
      await call('plugin:window|internal_toggle_maximize', window_);
      await until('the restored size', async () => !(await call('plugin:window|is_maximized', window_)).value, 5000);
      await sleep(300);
      report('restored', { size: (await call('plugin:window|inner_size', window_)).value });
      await call('plugin:window|internal_toggle_maximize', window_);
      await sleep(300);
      button('New game').click();
      await until('the game to start', () => window.pnc.screen() !== 'title');
      // The stand-in page has one action; the game itself saves on starting already.
      document.getElementById('look')?.click();
      await sleep(400);
      report('played', { state: window.pnc.state() });
      report('refused', await call('plugin:window|set_title', { label: 'main', value: 'Other' }));
      // Links with target "_blank": the allowed one goes to the system's handler, the other
      // nowhere; the page stays where it is either way.
      const before = location.href;
      for (const href of ['https://evil.example/x', '__ALLOWED_URL__']) {
        const a = Object.assign(document.createElement('a'), { href, target: '_blank', textContent: 'link' });
        document.body.append(a);
        a.click();
        a.remove();
        await sleep(500);
      }
      report('links', { stayed: location.href === before });
    } else if (phase === 'second') {
      button('Continue').click();
      await until('the game to continue', () => window.pnc.screen() !== 'title');
      report('continued', { state: window.pnc.state() });
    }
    report('exiting');
    await call('plugin:app|exit', { code: 0 });
  } catch (e) {
    report('error', { message: String(e) });
    await call('plugin:app|exit', { code: 3 });
  }
})();
