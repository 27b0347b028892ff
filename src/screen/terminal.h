// The seam between the console and whatever shows it: a real terminal or a test script.
#pragma once

#include <chrono>
#include <string>

#include "screen/cell_grid.h"

namespace qv {

// The PC's clock ticks, in which tones and pauses are timed.
constexpr double kClockTicksPerSecond = 18.2;

// Where the console's cursor stands when the grid is shown.
struct CursorPosition {
  int row = 1;
  int column = 1;
};

// A terminal shows the grid and delivers keys. Keys are the program's key strings: one
// character, or for an extended key the character of code 0 followed by its scan code
// (71 Home, 72 Up, 73 PgUp, 75 Left, 77 Right, 79 End, 80 Down, 81 PgDn).
class Terminal {
 public:
  virtual ~Terminal() = default;

  // The console selects its 80x25 text mode; a terminal whose window can be asked to grow
  // to that size may ask for it.
  virtual void selectTextMode() {}

  // Makes the terminal show `grid`; sends only what changed since the last call.
  virtual void present(const CellGrid& grid, CursorPosition cursor) = 0;

  // Waits until a key can be taken, at most `timeout` (negative: without limit). Consumes
  // nothing. Returns whether a key waits.
  virtual bool waitForKey(std::chrono::milliseconds timeout) = 0;

  // Takes the next key at once, or returns "" when none waits.
  virtual std::string takeKey() = 0;

  // A tone of `frequency` Hz lasting `ticks` clock ticks; it need not finish before the
  // call returns.
  virtual void tone(double frequency, double ticks) = 0;

  // The standard bell.
  virtual void bell() = 0;
};

// Thrown by a terminal when the program has to end outside its own screens: the terminal
// went away, or a signal asked the program to stop. Carries the exit status.
struct ProgramInterrupted {
  int exitStatus;
};

}  // namespace qv
