// The PC's text screen as the module hands it over: 80x25 cells of 8x16 pixels, four bytes
// a cell, row by row (code, foreground, background, blink), as browser_terminal.cpp packs them.

export const COLUMNS = 80;
export const ROWS = 25;
export const CELL_WIDTH = 8;
export const CELL_HEIGHT = 16;
export const BYTES_PER_CELL = 4;
