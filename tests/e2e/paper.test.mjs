// Paper rasters painted with their textures from the worker pool are the rasters painted all on
// the page, byte for byte, for every document of the case at a small and the largest raster scale
// (the bands of a texture join without a seam, a gap or a shifted row).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser, startGallery } from './support.mjs';

let browser;
let gallery;

before(async () => {
  browser = await startBrowser();
  gallery = await startGallery();
});

after(async () => {
  await gallery?.server.close();
  await browser?.close();
});

test('the texture workers paint every document as the page does', async () => {
  const { page, context, errors } = await browser.open({ url: `${gallery.url}?same=1&scales=0.5,2` });
  await page.waitForFunction(() => window.sameResult !== undefined, null, { timeout: 120000 });
  const { workers, differing } = await page.evaluate(() => window.sameResult);
  await context.close();
  assert.deepEqual(errors, []);
  assert.equal(workers, true, 'the workers started');
  assert.ok(Object.keys(differing).length > 20, 'every painted document is compared');
  assert.deepEqual(Object.entries(differing).filter(([, count]) => count > 0), []);
});
