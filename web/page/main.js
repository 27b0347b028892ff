// The page: fetches the glyphs, the module and the data files from its own folder, runs
// the program on the page's screen, keys and speaker, and offers a new start when the
// program has ended.
import createQuorvandellist from './quorvandellist.js';
import { KeyQueue, characterCodes, programKey } from './keys.js';
import { DosScreen } from './screen.js';
import { Speaker } from './speaker.js';

const DATA_FOLDER = '/data'; // in the module's file system

async function fetchOk(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response;
}

async function fetchBytes(url) {
  return new Uint8Array(await (await fetchOk(url)).arrayBuffer());
}

async function fetchDataFiles() {
  const names = await (await fetchOk('data/files.json')).json();
  return Promise.all(names.map(async (name) => [name, await fetchBytes(`data/${name}`)]));
}

function setState(state) {
  document.body.dataset.state = state;
}

async function start() {
  const canvas = document.getElementById('screen');
  const ended = document.getElementById('ended');
  const again = document.getElementById('start-again');
  const [glyphBits, dataFiles] = await Promise.all([fetchBytes('cp437-8x16.bin'), fetchDataFiles()]);

  const screen = new DosScreen(canvas, document.getElementById('screen-text'), glyphBits);
  const keys = new KeyQueue();
  const speaker = new Speaker();
  let codes = new Map();
  // What the module calls while the program runs (module/browser_terminal.cpp).
  const page = {
    codePage(glyphText) {
      const glyphs = [...glyphText];
      screen.setCodePage(glyphs);
      codes = characterCodes(glyphs);
    },
    present: (cells, row, column) => screen.show(cells, row, column),
    waitForKey: (milliseconds) => keys.wait(milliseconds),
    takeKey: () => keys.take(),
    tone: (frequency, seconds) => speaker.tone(frequency, seconds),
  };
  const module = await createQuorvandellist({ page });
  module.FS.mkdir(DATA_FOLDER);
  for (const [name, bytes] of dataFiles) module.FS.writeFile(`${DATA_FOLDER}/${name}`, bytes);

  // The screen's colours and the tones played, for tests and other readers of the page.
  window.quorvandellist = { colours: () => screen.colours(), sounds: () => [...speaker.played] };

  window.addEventListener('keydown', (event) => {
    if (document.body.dataset.state !== 'running') return;
    speaker.wake();
    const key = programKey(event, codes);
    if (key === null) return;
    event.preventDefault(); // Backspace, the F-keys, Esc and the rest are the program's
    keys.push(key);
  });

  async function run() {
    keys.clear();
    ended.hidden = true;
    setState('running');
    canvas.focus();
    await module.ccall('qv_run_program', 'number', ['string'], [DATA_FOLDER], { async: true });
    setState('ended');
    ended.hidden = false;
    again.focus();
  }
  again.addEventListener('click', run);
  run();
}

start().catch((error) => {
  setState('failed');
  const failure = document.getElementById('failure');
  failure.textContent = `The program could not be started: ${error.message}`;
  failure.hidden = false;
});
