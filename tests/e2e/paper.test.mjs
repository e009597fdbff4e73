// Paper rasters painted with their textures from the worker pool are the rasters painted all on
// the page, byte for byte, for every document of the case at raster scales small and large, whole
// and fractional (the bands of a texture join without a seam, a gap or a shifted row). Both equal
// the sheet painted the plain way: the painter's short cuts (lines stroked together, the edge
// cut only around its inside) change no byte.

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

test('the texture workers paint every document as the page does, and both as the plain painting', async () => {
  const { page, context, errors } = await browser.open({ url: `${gallery.url}?same=1&scales=0.5,0.75,1.5,2` });
  await page.waitForFunction(() => window.sameResult !== undefined, null, { timeout: 120000 });
  const { bands, differing, fromPlain } = await page.evaluate(() => window.sameResult);
  await context.close();
  assert.deepEqual(errors, []);
  const compared = Object.keys(differing).length;
  assert.ok(compared > 20, 'every painted document is compared');
  // most documents have a surface, and each texture comes back in several bands
  assert.ok(bands > compared, `the workers painted the textures (${bands} bands)`);
  assert.deepEqual(Object.entries(differing).filter(([, count]) => count > 0), []);
  assert.ok(Object.keys(fromPlain).length > 20, 'every painted sheet is compared with its plain painting');
  assert.deepEqual(Object.entries(fromPlain).filter(([, count]) => count > 0), []);
});
