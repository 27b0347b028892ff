// Drawing cells of the grid with ncurses: colours, glyphs and the too-small message.
#pragma once

#include <array>
#include <span>

#include "screen/cell_grid.h"

namespace qv {

// What the terminal can show, learnt once after ncurses has started, and the colour pairs
// made so far.
struct TerminalAbilities {
  bool unicode = false;       // the locale encodes UTF-8
  bool brightColors = false;  // 16 foreground colours; else 8, the bright ones in bold
  int pairCount = 0;          // colour pairs the terminal has, pair 0 (its defaults) included
  std::array<short, 16 * 8> pairs{};  // by background * 16 + foreground; 0 while not made
  short nextPair = 1;
  // Where the locale is UTF-8, each code's character: its Unicode glyph where the locale
  // shows that one column wide, else its ASCII stand-in.
  std::array<wchar_t, 256> glyphs{};
};

// Starts the colours, the pairs made as the cells need them, and learns the glyphs.
TerminalAbilities setUpAbilities(bool unicode);

// Blanks the whole terminal in black: every cell as a default Cell shows.
void eraseToBlack(TerminalAbilities& abilities);

// Draws `cells` at 1-based `row`, from `column` on, in one call: a redraw costs ncurses a
// call per run of cells, not per cell.
void drawCells(TerminalAbilities& abilities, int row, int column, std::span<const Cell> cells);

// Says, centred, what size the screen needs and what the terminal has.
void drawSizeMessage(TerminalAbilities& abilities, int rows, int columns);

}  // namespace qv
