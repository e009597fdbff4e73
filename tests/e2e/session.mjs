// The browser and the reference session that a browser-test file shares: opened before its first
// test and closed after its last. Node's test runner runs every file in a process of its own, so
// these bindings belong to the one file that imports them.
import { after, before } from 'node:test';
import { Expected } from './drive.mjs';
import { startBrowser } from './support.mjs';

export let browser;
export let expected;

before(async () => {
  browser = await startBrowser();
  expected = await Expected.load();
});

after(async () => {
  expected?.dispose();
  await browser?.close();
});
