// The screen's scale for a space of so many device pixels, as one table: whole where a
// whole scale fills at least nine tenths of what fits, the fitting fraction otherwise.
import assert from 'node:assert/strict';
import test from 'node:test';

import { fittedSize } from '../page/fit.js';

const TABLE = [
  // space in CSS pixels, device pixels to one, the screen's CSS size
  [[1280, 800], 1, [1280, 800]], // exactly twice
  [[1400, 850], 1, [1280, 800]], // 2 fills 0.94 of 2.125
  [[2000, 1250], 1, [1920, 1200]], // 3 fills 0.96 of 3.125
  [[640, 400], 1, [640, 400]],
  [[1280, 764], 1, [1222, 764]], // 1 would fill only 0.52 of 1.91
  [[1280, 720], 1, [1152, 720]],
  [[1920, 1044], 1, [1670, 1044]], // 2 would fill 0.77 of 2.61
  [[1000, 700], 1, [1000, 625]],
  [[600, 344], 1, [550, 344]], // below 1: the fraction
  [[390, 800], 3, [390, 731 / 3]], // 1170 device pixels across
  [[640, 400], 2, [640, 400]], // 2 device pixels for each of the screen's
  [[700, 430], 2, [640, 400]], // 2 fills 0.93 of 2.15
  [[195, 400], 2, [195, 121.5]], // zoomed in: 390 device pixels across
];

test('the scale that fits a space, whole where it fills nine tenths', () => {
  for (const [[width, height], ratio, expected] of TABLE) {
    const size = fittedSize(width * ratio, height * ratio, ratio);
    assert.deepEqual([size.width, size.height], expected, `${width}x${height} at ${ratio}`);
  }
});
