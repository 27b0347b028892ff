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

// The top left 80x25 cells turned back into code page 437 codes and DOS colours (a colour
// outside the sixteen as 255; bold raises a dark foreground to its bright form).
CellGrid cellGridOf(const PtyTerminal& terminal);

}  // namespace qv::pty
