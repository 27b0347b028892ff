// The browser's key events and the program keys they become, as one table; a program key
// is written as the codes the program reads: one character, or 0 and a scan code.
import assert from 'node:assert/strict';
import test from 'node:test';

import { EXTENDED, KeyQueue, characterCodes, programKey } from '../page/keys.js';

// The glyphs as the module hands them over: ASCII, and above it only the few the table
// types among stand-ins.
const glyphs = Array.from({ length: 256 }, (_, code) =>
  String.fromCharCode(code < 128 ? code : 0x2400 + code));
glyphs[130] = 'é';
glyphs[156] = '£';
glyphs[225] = 'ß';
const codes = characterCodes(glyphs);

const shift = { shiftKey: true };
const ctrl = { ctrlKey: true };
const alt = { altKey: true };
const altGraph = { ctrlKey: true, altKey: true, getModifierState: (m) => m === 'AltGraph' };

const TABLE = [
  // key, modifiers, the codes the program reads (null: left to the browser)
  ['ArrowUp', {}, [0, 72]],
  ['ArrowDown', {}, [0, 80]],
  ['ArrowLeft', {}, [0, 75]],
  ['ArrowRight', {}, [0, 77]],
  ['Home', {}, [0, 71]],
  ['End', {}, [0, 79]],
  ['PageUp', {}, [0, 73]],
  ['PageDown', {}, [0, 81]],
  ['ArrowUp', ctrl, [0, 72]],
  ['PageDown', shift, [0, 81]],
  ['ArrowLeft', alt, [0, 75]],
  ['F1', {}, [0, 59]],
  ['F10', {}, [0, 68]],
  ['F11', {}, [0, 133]],
  ['F12', {}, [0, 134]],
  ['F1', shift, [0, 84]],
  ['F12', shift, [0, 136]],
  ['F5', ctrl, [0, 98]],
  ['F11', ctrl, [0, 137]],
  ['F2', alt, [0, 105]],
  ['F10', alt, [0, 113]],
  ['F12', alt, [0, 140]],
  ['F3', { altKey: true, ctrlKey: true, shiftKey: true }, [0, 106]],
  ['Enter', {}, [13]],
  ['Enter', shift, [13]],
  ['Escape', {}, [27]],
  ['Backspace', {}, [8]],
  [' ', {}, [32]],
  ['6', {}, [54]],
  ['l', {}, [108]],
  ['Q', shift, [81]],
  ['~', shift, [126]],
  ['é', {}, [130]],
  ['£', shift, [156]],
  ['ß', altGraph, [225]],
  ['€', {}, null],
  ['c', ctrl, null],
  ['r', ctrl, null],
  ['x', alt, null],
  ['Enter', ctrl, null],
  ['Shift', shift, null],
  ['Tab', {}, null],
  ['Insert', {}, null],
  ['Delete', {}, null],
  ['F13', {}, null],
  ['Dead', {}, null],
  ['Unidentified', {}, null],
];

function readCodes(key) {
  if (key === null) return null;
  return key >= EXTENDED ? [0, key - EXTENDED] : [key];
}

test('browser key events become the program keys', () => {
  for (const [key, modifiers, expected] of TABLE) {
    const event = { key, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...modifiers };
    assert.deepEqual(readCodes(programKey(event, codes)), expected, `${JSON.stringify(modifiers)} ${key}`);
  }
});

test('the key queue wakes a waiting program and times out without a key', async () => {
  const queue = new KeyQueue();
  assert.equal(await queue.wait(5), false);
  const waiting = queue.wait(-1);
  queue.push(13);
  assert.equal(await waiting, true);
  assert.equal(await queue.wait(-1), true, 'a key waits: no wait');
  assert.deepEqual([queue.take(), queue.take()], [13, -1]);
});
