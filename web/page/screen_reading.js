// The screen as text for screen readers: a copy of its 25 rows, in which the item under a
// menu's highlight bar is marked "selected" (the bar itself is only a colour), and a live
// region that announces only the rows that changed, without the frames' lines and blocks.

import { BYTES_PER_CELL, COLUMNS, ROWS } from './screen_layout.js';

const FRAME_SIDE = 186; // ║, the double vertical line of the menus' frames
const SELECTED = 'selected';

// Code page 437's shades, lines and blocks (176-223) and the small square (254): drawing,
// not text.
function isDrawing(code) {
  return (code >= 176 && code <= 223) || code === 254;
}

function codeAt(cells, row, column) {
  return cells[(row * COLUMNS + column) * BYTES_PER_CELL];
}

function backgroundAt(cells, row, column) {
  return cells[(row * COLUMNS + column) * BYTES_PER_CELL + 2];
}

// The columns [first, last] of the highlight bar on a row (0-based), or null: within a
// frame's two sides, the cells whose background is not the frame's.
export function highlightOnRow(cells, row) {
  let left = -1;
  let right = -1;
  for (let column = 0; column < COLUMNS; ++column) {
    if (codeAt(cells, row, column) !== FRAME_SIDE) continue;
    if (left < 0) left = column;
    right = column;
  }
  if (left < 0 || right - left < 2) return null;
  const inside = backgroundAt(cells, row, left + 1);
  let first = -1;
  let last = -1;
  for (let column = left + 1; column < right; ++column) {
    if (backgroundAt(cells, row, column) === inside) continue;
    if (first < 0) first = column;
    last = column;
  }
  return first < 0 ? null : [first, last];
}

// A row's words as a screen reader should hear them: drawing left out, blanks run together.
function spoken(text) {
  return text.replace(/\s+/g, ' ').trim();
}

export class ScreenReading {
  #copy;
  #news;
  #rowElements = [];
  #codePage = Array(256).fill(' ');
  #shown = []; // per row: { text, highlight } as last written

  // `copy`: the element that holds the rows as text; `news`: the live region.
  constructor(copy, news) {
    this.#copy = copy;
    this.#news = news;
    copy.textContent = '';
    for (let row = 0; row < ROWS; ++row) {
      const element = document.createElement('span');
      this.#rowElements.push(element);
      copy.append(element, row + 1 < ROWS ? '\n' : '');
      this.#shown.push({ text: '', highlight: null });
    }
  }

  setCodePage(glyphs) {
    this.#codePage = glyphs;
  }

  // The screen's 25 rows of text, as the grid holds them.
  rows(cells) {
    const rows = [];
    for (let row = 0; row < ROWS; ++row) rows.push(this.#rowText(cells, row, 0, COLUMNS - 1));
    return rows;
  }

  // Brings the copy up to date with `cells` and announces what changed: each row whose text
  // changed, and the item that the highlight bar has moved to.
  update(cells) {
    const news = [];
    for (let row = 0; row < ROWS; ++row) {
      const text = this.#rowText(cells, row, 0, COLUMNS - 1);
      const highlight = highlightOnRow(cells, row);
      const before = this.#shown[row];
      const moved = highlight !== null && String(highlight) !== String(before.highlight);
      if (text === before.text && String(highlight) === String(before.highlight)) continue;
      this.#shown[row] = { text, highlight };
      this.#writeRow(row, text, highlight);
      if (highlight !== null && (moved || text !== before.text)) {
        news.push(`${spoken(this.#rowText(cells, row, highlight[0], highlight[1], true))} ${SELECTED}`);
      } else if (text !== before.text) {
        const words = spoken(this.#rowText(cells, row, 0, COLUMNS - 1, true));
        if (words) news.push(words);
      }
    }
    if (news.length > 0) this.#news.textContent = news.join('\n');
  }

  #rowText(cells, row, first, last, wordsOnly = false) {
    let text = '';
    for (let column = first; column <= last; ++column) {
      const code = codeAt(cells, row, column);
      text += wordsOnly && isDrawing(code) ? ' ' : this.#codePage[code];
    }
    return text;
  }

  // A row of the copy: its text, with the highlighted item followed by a marker that is
  // read, not shown.
  #writeRow(row, text, highlight) {
    const element = this.#rowElements[row];
    if (highlight === null) {
      element.textContent = text;
      return;
    }
    const characters = [...text];
    const marker = document.createElement('span');
    marker.className = 'selected-marker';
    marker.textContent = ` (${SELECTED})`;
    element.replaceChildren(
      characters.slice(0, highlight[1] + 1).join(''),
      marker,
      characters.slice(highlight[1] + 1).join(''),
    );
  }
}
