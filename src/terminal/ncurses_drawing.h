// Drawing cells of the grid with ncurses: colours, glyphs and the too-small message.
#pragma once

#include <curses.h>

#include <array>
#include <span>

#include "screen/cell_grid.h"
#include "terminal/screen_place.h"

namespace qv {

// What the terminal can show, learnt once after ncurses has started, and the colour pairs
// made so far.
struct TerminalAbilities {
  bool unicode = false;        // the locale encodes UTF-8
  bool monochrome = false;     // no colours: each cell's colours become video attributes
  bool brightColors = false;   // 16 foreground colours; else 8, the bright ones in bold
  bool defaultColors = false;  // pair 0 is the terminal's own colours, not white on black
  int pairCount = 0;           // colour pairs the terminal has, pair 0 (its defaults) included
  std::array<short, 16 * 8> pairs{};  // by background * 16 + foreground; 0 while not made
  short nextPair = 1;
  // Where the locale is UTF-8, each code's character: its Unicode glyph where the locale
  // shows that one column wide, else its ASCII stand-in.
  std::array<wchar_t, 256> glyphs{};
  // Each look (colours and blink) as ncurses takes it, made when first drawn: a cell is its
  // look with the glyph put in.
  struct Look {
    bool made = false;
    chtype attributes = 0;  // video attributes and colour pair, for a narrow character
    cchar_t blank{};        // a blank in the look, for a wide one
  };
  std::array<Look, 16 * 8 * 2> looks{};
};

// Learns the glyphs and starts the colours, unless the terminal has fewer than eight or
// `colorsRefused` (the user asked for none); the pairs are made as the cells need them.
TerminalAbilities setUpAbilities(bool unicode, bool colorsRefused);

// Blanks the terminal of `rows` and `columns` for the screen at `place`: the screen's cells
// in black, as a default Cell shows, and any surround in the terminal's own default colours,
// so that the screen keeps its edge.
void eraseForScreen(TerminalAbilities& abilities, ScreenPlace place, int rows, int columns);

// Draws `cells` at the screen's 1-based `row`, from `column` on, in one call: a redraw costs
// ncurses a call per run of cells, not per cell.
void drawCells(TerminalAbilities& abilities, ScreenPlace place, int row, int column,
               std::span<const Cell> cells);

// Puts the terminal's cursor on the screen's cell at `row` and `column` (1-based); one past
// the screen (after a write into column 80) leaves it where it is.
void placeCursor(ScreenPlace place, int row, int column);

// Says, centred, what size the screen needs, what the terminal has and what to do.
void drawSizeMessage(TerminalAbilities& abilities, int rows, int columns);

}  // namespace qv
