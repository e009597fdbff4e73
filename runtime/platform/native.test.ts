// The native adapter against a fake "pnc" handler that records what it is sent.
import { describe, expect, it } from 'vitest';
import { createIpcClient, type IpcMessage } from './ipc';
import { createNativePlatform, type NativeEnvironment } from './native';
import type { PlatformAdapter } from './types';

type Answer = (args: Record<string, unknown>) => unknown;

/** A host that answers from a table; a missing command is refused as the capability check would. */
function fakeHost(answers: Record<string, Answer>) {
  const sent: { cmd: string; args: Record<string, unknown> }[] = [];
  const handler = {
    async postMessage(message: IpcMessage) {
      sent.push({ cmd: message.cmd, args: message.args });
      const answer = answers[message.cmd];
      if (!answer) throw new Error(`${message.cmd} not allowed`);
      return answer(message.args);
    },
  };
  return { sent, handler, commands: () => sent.map((entry) => entry.cmd) };
}

function fakePage(agent = 'Mozilla/5.0 (X11; Linux x86_64)', touchPoints = 0): NativeEnvironment {
  const metas: Record<string, string> = {};
  const document = {
    querySelector: (selector: string) => ({ setAttribute: (_: string, value: string) => (metas[selector] = value) }),
    documentElement: {},
    defaultView: { getComputedStyle: () => ({ getPropertyValue: () => ' #121214 ' }) },
  } as unknown as Document;
  return { document, navigator: { userAgent: agent, maxTouchPoints: touchPoints, languages: ['de-AT'], language: 'de' } };
}

function nativeOn(answers: Record<string, Answer>, env = fakePage()) {
  const host = fakeHost(answers);
  const scope = {};
  const platform = createNativePlatform(createIpcClient(host.handler, scope), env);
  return { host, platform, scope };
}

const store: Record<string, Answer> = {
  'plugin:store|load': () => 7,
  'plugin:store|get': (args) => (args.key === 'quorril.settings' ? ['{"theme":"light"}', true] : [null, false]),
  'plugin:store|set': () => null,
  'plugin:store|save': () => null,
  'plugin:store|delete': () => true,
};

describe('native storage', () => {
  it('opens the store file once and saves after every change', async () => {
    const { host, platform } = nativeOn(store);
    expect(await platform.storage.read('quorril.settings')).toBe('{"theme":"light"}');
    expect(await platform.storage.read('quorril.save')).toBeUndefined();
    await platform.storage.write('quorril.tips', '[]');
    await platform.storage.remove('quorril.save');
    expect(host.sent).toEqual([
      { cmd: 'plugin:store|load', args: { path: 'game.json' } },
      { cmd: 'plugin:store|get', args: { rid: 7, key: 'quorril.settings' } },
      { cmd: 'plugin:store|get', args: { rid: 7, key: 'quorril.save' } },
      { cmd: 'plugin:store|set', args: { rid: 7, key: 'quorril.tips', value: '[]' } },
      { cmd: 'plugin:store|save', args: { rid: 7 } },
      { cmd: 'plugin:store|delete', args: { rid: 7, key: 'quorril.save' } },
      { cmd: 'plugin:store|save', args: { rid: 7 } },
    ]);
  });

  it('retries opening the store after a failed open', async () => {
    let opens = 0;
    const { platform } = nativeOn({ ...store, 'plugin:store|load': () => (++opens === 1 ? Promise.reject('busy') : 3) });
    expect(await platform.storage.read('quorril.settings')).toBeUndefined();
    expect(await platform.storage.read('quorril.settings')).toBe('{"theme":"light"}');
  });

  it.each([
    ['a value that is not text', [42, true]],
    ['an answer that is not a pair', 'oops'],
    ['a present null', [null, true]],
  ])('reads %s as nothing', async (_name, answer) => {
    const { platform } = nativeOn({ ...store, 'plugin:store|get': () => answer });
    expect(await platform.storage.read('k')).toBeUndefined();
  });
});

describe('native host commands', () => {
  const shell: Record<string, Answer> = {
    'plugin:pnc-shell|channel': () => 'mac-app-store',
    'plugin:pnc-shell|request_review': () => null,
    'plugin:pnc-shell|appearance': () => null,
    'plugin:window|is_fullscreen': () => false,
    'plugin:window|set_fullscreen': () => null,
    'plugin:window|close': () => null,
    'plugin:app|exit': () => null,
    'plugin:app|register_listener': () => null,
    'plugin:opener|open_url': () => null,
  };

  it.each<[string, (platform: PlatformAdapter) => Promise<unknown>, { cmd: string; args: Record<string, unknown> }[]]>([
    ['toggleFullscreen', (p) => p.toggleFullscreen(), [
      { cmd: 'plugin:window|is_fullscreen', args: { label: 'main' } },
      { cmd: 'plugin:window|set_fullscreen', args: { label: 'main', value: true } },
    ]],
    ['quit', (p) => p.quit(), [{ cmd: 'plugin:window|close', args: { label: 'main' } }]],
    ['exit', (p) => p.exit(), [{ cmd: 'plugin:app|exit', args: { code: 0 } }]],
    ['openUrl', (p) => p.openUrl('https://example.org/'), [{ cmd: 'plugin:opener|open_url', args: { url: 'https://example.org/' } }]],
    ['requestReview', (p) => p.requestReview(), [{ cmd: 'plugin:pnc-shell|request_review', args: {} }]],
    ['appearance', (p) => p.appearance('dark'), [
      { cmd: 'plugin:pnc-shell|appearance', args: { payload: { appearance: 'dark', background: '#121214' } } },
    ]],
  ])('%s sends its command', async (_name, call, expected) => {
    const { host, platform } = nativeOn(shell);
    await call(platform);
    expect(host.sent).toEqual(expected);
  });

  it.each<[string, (platform: PlatformAdapter) => Promise<unknown>, unknown]>([
    ['read', (p) => p.storage.read('k'), undefined],
    ['write', (p) => p.storage.write('k', 'v'), undefined],
    ['remove', (p) => p.storage.remove('k'), undefined],
    ['channel', (p) => p.channel(), 'direct'],
    ['toggleFullscreen', (p) => p.toggleFullscreen(), undefined],
    ['quit', (p) => p.quit(), undefined],
    ['exit', (p) => p.exit(), undefined],
    ['openUrl', (p) => p.openUrl('https://elsewhere.example/'), undefined],
    ['requestReview', (p) => p.requestReview(), undefined],
    ['appearance', (p) => p.appearance('light'), undefined],
    ['onBack', (p) => p.onBack(() => {}), undefined],
  ])('%s swallows a refusal into its fallback', async (_name, call, fallback) => {
    const { host, platform } = nativeOn({});
    await expect(call(platform)).resolves.toBe(fallback);
    expect(host.sent.length).toBeGreaterThan(0);
  });

  it('takes the channel from the host, and "direct" for an answer that is not text', async () => {
    expect(await nativeOn(shell).platform.channel()).toBe('mac-app-store');
    expect(await nativeOn({ 'plugin:pnc-shell|channel': () => 5 }).platform.channel()).toBe('direct');
  });

  it('writes the color-scheme meta before telling the host', async () => {
    const env = fakePage();
    const { platform } = nativeOn(shell, env);
    let scheme = '';
    env.document.querySelector = ((selector: string) => ({
      setAttribute: (_: string, value: string) => selector.includes('color-scheme') && (scheme = value),
    })) as unknown as Document['querySelector'];
    await platform.appearance('light');
    expect(scheme).toBe('light');
  });

  it('delivers the back-button event to the handler through the callback global', async () => {
    const { host, platform, scope } = nativeOn(shell);
    let backs = 0;
    await platform.onBack(() => (backs += 1));
    const [registration] = host.sent;
    expect(registration?.cmd).toBe('plugin:app|register_listener');
    expect(registration?.args.event).toBe('back-button');
    const id = registration?.args.handler as number;
    (scope as { __PNC_IPC__: { callback(id: number, payload: unknown): void } }).__PNC_IPC__.callback(id, {});
    expect(backs).toBe(1);
  });
});

describe('native device rules', () => {
  it.each([
    ['a desktop', 'Mozilla/5.0 (X11; Linux x86_64)', 0, true],
    ['an iPad', 'Mozilla/5.0 (iPad; CPU OS 17_0)', 0, false],
    ['an Android phone', 'Mozilla/5.0 (Linux; Android 14)', 0, false],
    ['a touch screen with five points', 'Mozilla/5.0 (Macintosh)', 5, false],
    ['one touch point', 'Mozilla/5.0 (Macintosh)', 1, true],
  ])('%s: full screen and quit %s', (_name, agent, points, allowed) => {
    const { platform } = nativeOn({}, fakePage(agent, points));
    expect([platform.canFullscreen, platform.canQuit]).toEqual([allowed, allowed]);
  });

  it('offers the web view languages', () => {
    expect(nativeOn({}).platform.locales()).toEqual(['de-AT']);
  });
});

describe('native media addresses', () => {
  /** A page whose fetch answers from a table of statuses (a missing address fails as a network error). */
  function mediaPage(statuses: Record<string, number>) {
    const fetched: string[] = [];
    let made = 0;
    const media = {
      async fetch(url: string) {
        fetched.push(url);
        const status = statuses[url];
        if (status === undefined) throw new TypeError('Load failed');
        return new Response(status === 200 ? `bytes of ${url}` : null, { status });
      },
      createObjectURL: () => `blob:velmora://localhost/${++made}`,
    };
    const { platform } = nativeOn({}, { ...fakePage(), media });
    return { platform, fetched, statuses };
  }

  it('fetches each file once and gives the same blob address every time, at once when known', async () => {
    const { platform, fetched } = mediaPage({ '/assets/opening.mp4': 200, '/assets/outro.mp4': 200 });
    const first = await Promise.all([platform.playableUrl('/assets/opening.mp4'), platform.playableUrl('/assets/opening.mp4')]);
    expect(first).toEqual(['blob:velmora://localhost/1', 'blob:velmora://localhost/1']);
    expect(await platform.playableUrl('/assets/outro.mp4')).toBe('blob:velmora://localhost/2');
    expect(platform.playableUrl('/assets/opening.mp4')).toBe('blob:velmora://localhost/1');
    expect(fetched).toEqual(['/assets/opening.mp4', '/assets/outro.mp4']);
  });

  it.each([
    ['a refused fetch', undefined],
    ['a missing file', 404],
  ])('%s gives the address itself, and the next call fetches again', async (_name, status) => {
    const statuses: Record<string, number> = {};
    if (status !== undefined) statuses['/voice/a.mp3'] = status;
    const page = mediaPage(statuses);
    expect(await page.platform.playableUrl('/voice/a.mp3')).toBe('/voice/a.mp3');
    page.statuses['/voice/a.mp3'] = 200;
    expect(await page.platform.playableUrl('/voice/a.mp3')).toBe('blob:velmora://localhost/1');
    expect(page.fetched).toEqual(['/voice/a.mp3', '/voice/a.mp3']);
  });

  it.each(['', 'data:audio/wav;base64,UklGRg==', 'blob:velmora://localhost/9', 'https://cdn.example/a.mp4'])(
    'passes "%s" through without fetching',
    async (url) => {
      const { platform, fetched } = mediaPage({});
      expect(await platform.playableUrl(url)).toBe(url);
      expect(fetched).toEqual([]);
    },
  );
});
