// The PC's text screen on a canvas: 80x25 cells of 8x16 glyphs in the sixteen colours,
// blinking cells blinking and the cursor as the PC's blinking underline, scaled to the
// window by whole pixels; and the same screen kept as text in the page.

export const COLUMNS = 80;
export const ROWS = 25;
const CELL_WIDTH = 8;
const CELL_HEIGHT = 16;
const WIDTH = COLUMNS * CELL_WIDTH;
const HEIGHT = ROWS * CELL_HEIGHT;
const BYTES_PER_CELL = 4; // code, foreground, background, blink: as the module packs them

// The sixteen colours of the PC's text modes.
const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];

// The display adapter's rhythm: at 70 frames a second the cursor turns on or off every 8
// frames, blinking characters every 16.
const CURSOR_TURN_MS = (8 * 1000) / 70;
// The cursor covers scan lines 13 and 14 of its cell, as the PC sets it for 16-line cells.
const CURSOR_FIRST_LINE = 13;
const CURSOR_LAST_LINE = 14;

// A palette colour as one pixel of an ImageData viewed as 32-bit words (little-endian).
function pixelOf(rgb) {
  return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0;
}

export class DosScreen {
  #canvas;
  #context;
  #image;
  #pixels;
  #textElement;
  #glyphBits;
  #codePage = Array(256).fill(' ');
  #cells = new Uint8Array(ROWS * COLUMNS * BYTES_PER_CELL);
  #blinking = [];
  #cursorCell = 0;
  #turns = 0;
  #colours = PALETTE.map(pixelOf);

  // `glyphBits`: 16 bytes for each of the 256 codes, the leftmost pixel in bit 7.
  constructor(canvas, textElement, glyphBits) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d');
    this.#image = this.#context.createImageData(WIDTH, HEIGHT);
    this.#pixels = new Uint32Array(this.#image.data.buffer);
    this.#textElement = textElement;
    this.#glyphBits = glyphBits;
    this.#fitToWindow();
    window.addEventListener('resize', () => this.#fitToWindow());
    setInterval(() => this.#turn(), CURSOR_TURN_MS);
  }

  // The character each code shows as, for the text copy of the screen.
  setCodePage(glyphs) {
    this.#codePage = glyphs;
  }

  // Shows a grid as the module packs it, with the cursor at (row, column), 1-based.
  show(cells, row, column) {
    this.#cells.set(cells);
    this.#cursorCell = (row - 1) * COLUMNS + (Math.min(column, COLUMNS) - 1);
    this.#blinking = [];
    for (let cell = 0; cell < ROWS * COLUMNS; ++cell) {
      if (this.#cells[cell * BYTES_PER_CELL + 3]) this.#blinking.push(cell);
      this.#drawCell(cell);
    }
    this.#context.putImageData(this.#image, 0, 0);
    this.#textElement.textContent = this.rows().join('\n');
  }

  // The screen's 25 rows of text.
  rows() {
    const rows = [];
    for (let row = 0; row < ROWS; ++row) {
      let text = '';
      for (let column = 0; column < COLUMNS; ++column) {
        text += this.#codePage[this.#cells[(row * COLUMNS + column) * BYTES_PER_CELL]];
      }
      rows.push(text);
    }
    return rows;
  }

  // Each cell's colours, row by row: [foreground, background, blinking].
  colours() {
    const colours = [];
    for (let at = 0; at < this.#cells.length; at += BYTES_PER_CELL) {
      colours.push([this.#cells[at + 1], this.#cells[at + 2], this.#cells[at + 3] === 1]);
    }
    return colours;
  }

  #cursorShown() {
    return this.#turns % 2 === 0;
  }

  #blinkingShown() {
    return Math.floor(this.#turns / 2) % 2 === 0;
  }

  #drawCell(cell) {
    const at = cell * BYTES_PER_CELL;
    const code = this.#cells[at];
    const foreground = this.#colours[this.#cells[at + 1]];
    const background = this.#colours[this.#cells[at + 2] & 7];
    const glyphShown = !this.#cells[at + 3] || this.#blinkingShown();
    const cursorShown = cell === this.#cursorCell && this.#cursorShown();
    let pixel = Math.floor(cell / COLUMNS) * CELL_HEIGHT * WIDTH + (cell % COLUMNS) * CELL_WIDTH;
    for (let line = 0; line < CELL_HEIGHT; ++line, pixel += WIDTH) {
      let bits = glyphShown ? this.#glyphBits[code * CELL_HEIGHT + line] : 0;
      if (cursorShown && line >= CURSOR_FIRST_LINE && line <= CURSOR_LAST_LINE) bits = 0xff;
      for (let x = 0; x < CELL_WIDTH; ++x) {
        this.#pixels[pixel + x] = bits & (0x80 >> x) ? foreground : background;
      }
    }
  }

  // One turn of the cursor; every second one turns the blinking cells too.
  #turn() {
    this.#turns += 1;
    this.#drawCell(this.#cursorCell);
    if (this.#turns % 2 === 0) for (const cell of this.#blinking) this.#drawCell(cell);
    this.#context.putImageData(this.#image, 0, 0);
  }

  // The largest whole multiple of the screen's pixels that fits the window, in device pixels.
  #fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(
      1,
      Math.floor(Math.min((window.innerWidth * ratio) / WIDTH, (window.innerHeight * ratio) / HEIGHT)),
    );
    this.#canvas.style.width = `${(WIDTH * scale) / ratio}px`;
    this.#canvas.style.height = `${(HEIGHT * scale) / ratio}px`;
  }
}
