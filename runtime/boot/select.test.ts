// Runs in Node over happy-dom windows of its own.
import { Window as HappyWindow } from 'happy-dom';
import { describe, expect, it } from 'vitest';
import type { IpcMessage } from '../platform/ipc';
import { WEB_EXIT, selectPlatform } from './select';

function page(): Window {
  return new HappyWindow({ url: 'https://velmora.test/game/index.html' }) as unknown as Window;
}

describe('selectPlatform', () => {
  it('gives the browser adapter with the web exit address in an ordinary browser', async () => {
    const platform = await selectPlatform(WEB_EXIT, page());
    expect([platform.kind, platform.canQuit, await platform.channel()]).toEqual(['web', true, 'web']);
  });

  it("answers a store build's channel in the browser", async () => {
    const platform = await selectPlatform(WEB_EXIT, page(), 'play');
    expect(await platform.channel()).toBe('play');
  });

  it('gives the native adapter over the store file inside the host', async () => {
    const scope = page();
    const sent: IpcMessage[] = [];
    const pnc = {
      postMessage: async (message: IpcMessage) => {
        sent.push(message);
        return message.cmd === 'plugin:store|load' ? 1 : [null, false];
      },
    };
    Object.assign(scope, { webkit: { messageHandlers: { pnc } } });
    const platform = await selectPlatform(WEB_EXIT, scope);
    expect(platform.kind).toBe('native');
    await platform.storage.read('quorril.save');
    expect(sent.map(({ cmd, args }) => [cmd, args])).toEqual([
      ['plugin:store|load', { path: 'game.json' }],
      ['plugin:store|get', { rid: 1, key: 'quorril.save' }],
    ]);
  });
});
