// Prints the web page's figures as the README shows them: the size of the module and of
// the whole folder, raw and gzip-compressed (the table readme_table.test.mjs checks); the
// time from page load to the continue prompt in headless Chromium (median of several
// loads, each in a fresh browser, on the bundled data); and what the page costs idle at
// the Main menu, in main-thread time per 10 s and canvas redraws.
// With --screenshot FILE it also saves the page at the Main menu in a 1280x800 window (the
// README's picture); with --screenshots FOLDER, the Main menu at 390x844 (a phone, three
// device pixels to one), 1280x720 and 1920x1080, as web-WIDTHxHEIGHT.png.
//
//   node web/tests/measure.mjs SITE [--loads N] [--screenshot FILE] [--screenshots FOLDER]
import { join } from 'node:path';

import { launchChromium } from './browser.mjs';
import { sizeTable } from './site_sizes.mjs';
import { serve } from './static_server.mjs';

const IDLE_SECONDS = 10;
const SCREENSHOT_VIEWPORTS = [
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 1280, height: 720 },
  { width: 1920, height: 1080 },
];

function waitForScreenText(page, text) {
  return page.waitForFunction(
    (wanted) => document.getElementById('screen-text').textContent.includes(wanted),
    { polling: 'mutation', timeout: 20000 },
    text,
  );
}

// Opens the page in a fresh browser; resolves to { page, milliseconds to the continue
// prompt, close }.
async function openPage(url, viewport) {
  const chromium = await launchChromium();
  const page = await chromium.browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url);
  await waitForScreenText(page, 'Press any key to continue.');
  const milliseconds = await page.evaluate(() => performance.now());
  return { page, milliseconds, close: () => chromium.close() };
}

async function toMainMenu(page) {
  await page.keyboard.press('Space');
  await waitForScreenText(page, 'M A I N   M E N U');
}

// Main-thread time (Chromium's TaskDuration) and canvas redraws over IDLE_SECONDS at the
// Main menu.
async function idleCost(url) {
  const { page, close } = await openPage(url, { width: 1280, height: 720 });
  try {
    await toMainMenu(page);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((metric) => metric.name === 'TaskDuration').value;
    const redraws = () => page.evaluate(() => window.quorvandellist?.redraws?.() ?? NaN);
    const [tasksBefore, redrawsBefore] = [await taskSeconds(), await redraws()];
    await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
    const [tasksAfter, redrawsAfter] = [await taskSeconds(), await redraws()];
    return { milliseconds: (tasksAfter - tasksBefore) * 1000, redraws: redrawsAfter - redrawsBefore };
  } finally {
    await close();
  }
}

async function screenshots(url, folder) {
  for (const viewport of SCREENSHOT_VIEWPORTS) {
    const { page, close } = await openPage(url, viewport);
    try {
      await toMainMenu(page);
      await page.screenshot({ path: join(folder, `web-${viewport.width}x${viewport.height}.png`) });
    } finally {
      await close();
    }
  }
}

const args = process.argv.slice(2);
const site = args[0];
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const loads = Number(option('--loads', 7));
const screenshot = option('--screenshot', null);
const screenshotFolder = option('--screenshots', null);
if (!site) {
  console.error('usage: node measure.mjs SITE [--loads N] [--screenshot FILE] [--screenshots FOLDER]');
  process.exit(2);
}

console.log(sizeTable(site).join('\n'));

const server = await serve(site);
try {
  const times = [];
  for (let load = 0; load < loads; ++load) {
    const { page, milliseconds, close } = await openPage(server.url, { width: 1280, height: 800 });
    times.push(milliseconds);
    if (load === 0 && screenshot) {
      await toMainMenu(page);
      await page.screenshot({ path: screenshot });
    }
    await close();
  }
  times.sort((a, b) => a - b);
  const idle = await idleCost(server.url);
  if (screenshotFolder) await screenshots(server.url, screenshotFolder);
  console.log(`\nPage load to the continue prompt, ${loads} loads each in a fresh browser: median `
    + `${times[Math.floor(loads / 2)].toFixed(0)} ms (fastest ${times[0].toFixed(0)} ms, slowest `
    + `${times[loads - 1].toFixed(0)} ms). Idle at the Main menu: ${idle.milliseconds.toFixed(1)} ms `
    + `of main-thread work in ${IDLE_SECONDS} s, ${idle.redraws} redraws of the canvas.`);
} finally {
  await server.close();
}
