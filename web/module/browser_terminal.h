// The terminal of the web page: the grid handed to the page's screen, keys taken from the
// page's key queue, tones played by the page's speaker. The page's side of each call is
// the `Module.page` object of web/page/main.js.
#pragma once

#include <chrono>
#include <string>

#include "screen/cell_grid.h"
#include "screen/terminal.h"

namespace qv {

class BrowserTerminal : public Terminal {
 public:
  // Gives the page the glyph of every code page 437 code, so that the page's text copy of
  // the screen and its reading of typed characters follow the program's own table.
  BrowserTerminal();

  void present(const CellGrid& grid, CursorPosition cursor) override;
  // Suspends the program (Asyncify) until the page has a key or the time is up.
  bool waitForKey(std::chrono::milliseconds timeout) override;
  std::string takeKey() override;
  void tone(double frequency, double ticks) override;
  // The PC's bell: 896 Hz for 31/64 of a second.
  void bell() override;
};

}  // namespace qv
