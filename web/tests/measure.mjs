// Prints the web page's figures: the size of the module and of the whole folder, raw and
// gzip-compressed, and the time from page load to the continue prompt in headless
// Chromium (median of several loads, each in a fresh browser, on the bundled data).
// With --screenshot FILE it also saves the page at the Main menu, in a 1280x800 window.
//
//   node web/tests/measure.mjs SITE [--loads N] [--screenshot FILE]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchChromium } from './browser.mjs';
import { serve } from './static_server.mjs';

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function sizes(paths) {
  let raw = 0;
  let compressed = 0;
  for (const path of paths) {
    const bytes = readFileSync(path);
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, compressed };
}

function kib(bytes) {
  return `${(bytes / 1024).toFixed(1)} KiB`;
}

async function timeToContinuePrompt(url, screenshot) {
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url);
    await page.waitForFunction(
      () => document.getElementById('screen-text').textContent.includes('Press any key to continue.'),
      { polling: 'mutation', timeout: 20000 },
    );
    const milliseconds = await page.evaluate(() => performance.now());
    if (screenshot) {
      await page.keyboard.press('Space');
      await page.waitForFunction(
        () => document.getElementById('screen-text').textContent.includes('M A I N   M E N U'),
        { polling: 'mutation' },
      );
      await page.screenshot({ path: screenshot });
    }
    return milliseconds;
  } finally {
    await chromium.close();
  }
}

const args = process.argv.slice(2);
const site = args[0];
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const loads = Number(option('--loads', 7));
const screenshot = option('--screenshot', null);
if (!site) {
  console.error('usage: node measure.mjs SITE [--loads N] [--screenshot FILE]');
  process.exit(2);
}

const files = filesUnder(site);
const rows = [
  ['module (quorvandellist.wasm)', sizes([join(site, 'quorvandellist.wasm')])],
  ['module and its loader (.wasm, .js)', sizes(['quorvandellist.wasm', 'quorvandellist.js'].map((f) => join(site, f)))],
  ['data files (16)', sizes(files.filter((f) => f.includes(`${join(site, 'data')}/`) && !f.endsWith('.json')))],
  [`whole folder (${files.length} files)`, sizes(files)],
];
console.log('| Files | Raw | gzip -9 |');
console.log('|---|---:|---:|');
for (const [name, { raw, compressed }] of rows) console.log(`| ${name} | ${kib(raw)} | ${kib(compressed)} |`);

const server = await serve(site);
try {
  const times = [];
  for (let load = 0; load < loads; ++load) {
    times.push(await timeToContinuePrompt(server.url, load === 0 ? screenshot : null));
  }
  times.sort((a, b) => a - b);
  console.log(`\npage load to the continue prompt, headless Chromium, ${loads} loads:`);
  console.log(`median ${times[Math.floor(loads / 2)].toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ${times[loads - 1].toFixed(0)} ms`);
} finally {
  await server.close();
}
