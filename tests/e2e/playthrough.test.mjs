// The whole case played by pointer at 1600 × 900: title, intro, every step of the shipped
// walkthrough done by clicking on the photo (walking there through exits and doors), the locks,
// the phone and the final questions, the epilogue with its summary, and the outro (walk.mjs).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pointerInput } from './drive.mjs';
import { playWholeCase } from './walk.mjs';
import { browser, expected } from './session.mjs';

test('the whole case played by pointer ends on 90 points, its rank and the outro', { timeout: 240000 }, async () => {
  const opened = await browser.open({ width: 1600, height: 900 });
  try {
    const input = pointerInput(opened.page, expected);
    const score = await playWholeCase({ browser, expected, opened, input, prefix: 'play' });
    assert.equal(score, 90);
    assert.deepEqual(opened.errors, [], 'no script errors on the page');
  } finally {
    await opened.context.close();
  }
});
