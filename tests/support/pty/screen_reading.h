// Waiting for a program on the pseudo-terminal to be ready, and reading its screen back as
// the program's own cell grid. The end-to-end tests and the screenshot tool both use them.
#pragma once

#include <chrono>
#include <functional>

#include "screen/cell_grid.h"
#include "support/pty/pty_terminal.h"

namespace qv::pty {

// Reads what the program wrote until `condition` holds and the program is ready (or has
// ended), or `timeout` passes. The condition is asked until it holds once, then no more.
bool waitUntil(PtyTerminal& terminal, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout);

// Where a program stands an 80x25 screen on the terminal: the row and column (from 1) of its
// top-left cell, in the middle of a larger terminal (rounded down), else at the top left.
struct ScreenCorner {
  int row = 1;
  int column = 1;
};
ScreenCorner centredCorner(int rows, int columns);

// The 80x25 cells from `corner` on, turned back into code page 437 codes and DOS colours (a
// colour outside the sixteen as 255, the terminal's default colour too; bold raises a dark
// foreground to its bright form). Cells beyond the terminal read as default blanks.
CellGrid cellGridAt(const PtyTerminal& terminal, ScreenCorner corner);

// The cells of the screen where the program stands it: cellGridAt the centred corner.
CellGrid cellGridOf(const PtyTerminal& terminal);

}  // namespace qv::pty
