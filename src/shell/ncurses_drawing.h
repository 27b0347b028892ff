// Drawing cells of the grid with ncurses: colours, glyphs and the too-small message.
#pragma once

#include "screen/cell_grid.h"

namespace qv {

// What the terminal can show, learnt once after ncurses has started.
struct TerminalAbilities {
  bool unicode = false;        // the locale encodes UTF-8
  bool brightColours = false;  // 16 colours with a pair for each of 16 x 8
};

// Starts the colours and makes a pair for every foreground and background the grid uses.
TerminalAbilities setUpColours(bool unicode);

// Blanks the whole terminal in black.
void eraseToBlack(const TerminalAbilities& abilities);

// Draws `cell` at 1-based `row`, `column`.
void drawCell(const TerminalAbilities& abilities, int row, int column, const Cell& cell);

// Says, centred, what size the screen needs and what the terminal has.
void drawSizeMessage(const TerminalAbilities& abilities, int rows, int columns);

}  // namespace qv
