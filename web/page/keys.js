// The browser's key events as the program's keys, and the queue the program takes them from.
//
// A program key is a number: a character code 0-255, or EXTENDED plus the scan code of a
// PC key that arrives as the character of code 0 followed by its scan code, the same
// two-code form that the terminal's keys are decoded into.

export const EXTENDED = 256;

// Keys that stand for one character code. Tab, which no screen uses, stays the browser's,
// so that the keyboard can always leave the page.
const CHARACTER_KEYS = { Enter: 13, Escape: 27, Backspace: 8 };

// Keys that arrive as scan codes; with Shift, Ctrl or Alt held they stay the same key.
const CURSOR_KEYS = {
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79, ArrowDown: 80,
  PageDown: 81,
};

// The first scan code of F1-F10 and of F11-F12 alone and with each modifier; of several
// modifiers Alt counts before Ctrl before Shift, as in the terminal's decoding.
const FUNCTION_KEY_BASES = {
  none: [59, 133], shift: [84, 135], ctrl: [94, 137], alt: [104, 139],
};

function functionKeyNumber(key) {
  const match = /^F([1-9]|1[0-2])$/.exec(key);
  return match ? Number(match[1]) : 0;
}

function functionKeyScanCode(number, event) {
  const held = event.altKey ? 'alt' : event.ctrlKey ? 'ctrl' : event.shiftKey ? 'shift' : 'none';
  const [first, eleventh] = FUNCTION_KEY_BASES[held];
  return number <= 10 ? first + number - 1 : eleventh + number - 11;
}

// The code of each character the code page shows, from the program's own table of the 256
// glyphs. ASCII stands for itself; above it a character counts only where codes 128-255
// show it, as the terminal reads typed characters.
export function characterCodes(glyphs) {
  const codes = new Map();
  for (let code = 32; code < 128; ++code) codes.set(String.fromCharCode(code), code);
  for (let code = 255; code >= 128; --code) codes.set(glyphs[code], code);
  return codes;
}

function heldCommandModifier(event) {
  return event.ctrlKey || event.metaKey || event.altKey;
}

// The character a key types; AltGr, which some browsers report as Ctrl and Alt, types one.
function typedCharacter(event) {
  const altGraph = event.getModifierState?.('AltGraph') ?? false;
  if (heldCommandModifier(event) && !altGraph) return null;
  return [...event.key].length === 1 ? event.key : null;
}

// The program key for a keydown event, or null for a key the program does not know (the
// browser keeps those). `codes` is a characterCodes map.
export function programKey(event, codes) {
  if (event.key in CURSOR_KEYS) return EXTENDED + CURSOR_KEYS[event.key];
  const functionKey = functionKeyNumber(event.key);
  if (functionKey) return EXTENDED + functionKeyScanCode(functionKey, event);
  if (event.key in CHARACTER_KEYS) return heldCommandModifier(event) ? null : CHARACTER_KEYS[event.key];
  const character = typedCharacter(event);
  return character !== null && codes.has(character) ? codes.get(character) : null;
}

// Keys typed and not yet taken by the program, and the program's wait for the next one.
export class KeyQueue {
  #keys = [];
  #wake = null;

  push(key) {
    this.#keys.push(key);
    this.#wake?.(true);
  }

  // The next key, or -1 when none waits.
  take() {
    return this.#keys.length > 0 ? this.#keys.shift() : -1;
  }

  clear() {
    this.#keys.length = 0;
  }

  // Resolves true as soon as a key waits, false when `milliseconds` (negative: never)
  // have passed first.
  wait(milliseconds) {
    if (this.#keys.length > 0) return Promise.resolve(true);
    return new Promise((resolve) => {
      const timer = milliseconds >= 0 ? setTimeout(() => this.#end(resolve, false), milliseconds) : null;
      this.#wake = (answer) => {
        clearTimeout(timer);
        this.#end(resolve, answer);
      };
    });
  }

  #end(resolve, answer) {
    this.#wake = null;
    resolve(answer);
  }
}
