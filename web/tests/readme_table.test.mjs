// The README's table of the page's sizes is that of the folder just built: a change to the
// module or the page that leaves the table behind fails here (node web/tests/measure.mjs
// prints the table anew).
//
// QV_WEB_SITE: the assembled page; QV_README: the README.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';

import { sizeTable } from './site_sizes.mjs';

test("the README's size table is the current build's", () => {
  const readme = readFileSync(process.env.QV_README, 'utf8');
  const expected = sizeTable(process.env.QV_WEB_SITE);
  const lines = readme.split('\n');
  const start = lines.indexOf(expected[0]);
  assert.ok(start >= 0, "the README has no size table");
  const shown = lines.slice(start, start + expected.length);
  assert.deepEqual(shown, expected, 'the README shows an old table: run node web/tests/measure.mjs on the build and copy it in');
});
