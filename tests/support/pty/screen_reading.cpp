// The waits that end when the program is ready, and the screen as a cell grid.
#include "support/pty/screen_reading.h"

#include <algorithm>
#include <optional>
#include <string>

#include "screen/cp437.h"
#include "screen/key_decoder.h"

namespace qv::pty {

namespace {
constexpr std::uint8_t kNotADosColor = 255;
// How long a wait sleeps before it looks at the program again when nothing arrives.
constexpr std::chrono::milliseconds kLookAgain{5};

std::uint8_t gridColor(int dos) {
  return dos < 0 ? kNotADosColor : static_cast<std::uint8_t>(dos);
}

// A wait of the key decoder for the rest of an escape sequence is no wait for a key.
bool readyOrEnded(PtyTerminal& terminal) {
  if (terminal.reap(false)) {
    terminal.readWaitingOutput();
    return true;
  }
  return terminal.ready(kEscapeDelay);
}

unsigned char codeOfGlyph(const std::string& glyph) {
  const std::optional<std::u32string> points = utf8Decoded(glyph);
  const unsigned char code = points && !points->empty() ? cp437CodeOf(points->front()) : 0;
  return code != 0 ? code : '?';
}
}  // namespace

bool waitUntil(PtyTerminal& terminal, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  // Asked until it holds once, then no more: a condition may act, as opening a pipe does.
  bool held = false;
  while (true) {
    terminal.readWaitingOutput();
    held = held || condition();
    if (held && readyOrEnded(terminal))
      return true;
    if (terminal.reap(false)) {
      terminal.readWaitingOutput();
      return condition();  // all it wrote has been read; nothing more will come
    }
    if (Clock::now() >= deadline)
      return false;
    terminal.readOutput(kLookAgain);
  }
}

ScreenCorner centredCorner(int rows, int columns) {
  return {1 + std::max(0, (rows - kScreenRows) / 2),
          1 + std::max(0, (columns - kScreenColumns) / 2)};
}

CellGrid cellGridAt(const PtyTerminal& terminal, ScreenCorner corner) {
  CellGrid grid;
  const int rows = std::min(terminal.rows() - corner.row + 1, kScreenRows);
  const int columns = std::min(terminal.columns() - corner.column + 1, kScreenColumns);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const TerminalCell shown = terminal.cell(corner.row + row - 1, corner.column + column - 1);
      Cell& target = grid.at(row, column);
      target.code = codeOfGlyph(shown.glyph);
      int foreground = shown.foreground;
      if (shown.bold && foreground >= 0 && foreground < 8)
        foreground += 8;
      target.foreground = gridColor(foreground);
      target.background = gridColor(shown.background);
      target.blink = shown.blink;
    }
  }
  return grid;
}

CellGrid cellGridOf(const PtyTerminal& terminal) {
  return cellGridAt(terminal, centredCorner(terminal.rows(), terminal.columns()));
}

}  // namespace qv::pty
