// The console's cursor, colour and scrolling rules over the cell grid, and its key reads.
#include "screen/text_console.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {
constexpr std::size_t kLongestLine = 255;

// The nearest whole number, halves away from zero; std::round would be the program's one
// call into the maths library, which costs every start-up its loading.
long long nearestWhole(double value) {
  return static_cast<long long>(value < 0 ? value - 0.5 : value + 0.5);
}

bool isExtended(const std::string& keyString) {
  return keyString.size() == 2 && keyString[0] == '\0';
}
}  // namespace

std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

TextConsole::TextConsole(Terminal& terminal) : terminal_(terminal) {}

void TextConsole::setTextMode() {
  if (textModeSet_)
    return;
  textModeSet_ = true;
  terminal_.selectTextMode();
  grid_ = CellGrid{};
  cursorRow_ = 1;
  cursorColumn_ = 1;
  foreground_ = color::kWhite;
  background_ = color::kBlack;
  scrollTop_ = 1;
  scrollBottom_ = 24;
}

void TextConsole::setColors(int foreground, int background) {
  foreground_ = foreground & 31;
  background_ = background & 7;
}

void TextConsole::setForeground(int foreground) {
  foreground_ = foreground & 31;
}

void TextConsole::setColors(ColourRole role) {
  setColors(consoleForeground(role), colourRole(role).background);
}

void TextConsole::setForeground(ColourRole role) {
  setForeground(consoleForeground(role));
}

void TextConsole::moveCursor(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kScreenRows);
  cursorColumn_ = std::clamp(column, 1, kScreenColumns);
}

void TextConsole::putCharacter(unsigned char code) {
  if (cursorColumn_ > kScreenColumns)
    lineEnd();
  Cell& cell = grid_.at(cursorRow_, cursorColumn_);
  cell.code = code;
  cell.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  cell.background = static_cast<std::uint8_t>(background_);
  cell.blink = foreground_ >= color::kBlink;
  ++cursorColumn_;
}

// A line end: column 1 of the next row, scrolling the area when it stands on its last row.
void TextConsole::lineEnd() {
  cursorColumn_ = 1;
  if (cursorRow_ == scrollBottom_) {
    scrollAreaUp();
  } else if (cursorRow_ < kScreenRows) {
    ++cursorRow_;
  }
}

void TextConsole::scrollAreaUp() {
  for (int row = scrollTop_; row < scrollBottom_; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      grid_.at(row, column) = grid_.at(row + 1, column);
    }
  }
  blankRows(scrollBottom_, scrollBottom_);
}

void TextConsole::blankRows(int top, int bottom) {
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_ & 15),
                   static_cast<std::uint8_t>(background_), foreground_ >= color::kBlink};
  for (int row = top; row <= bottom; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) grid_.at(row, column) = blank;
  }
}

void TextConsole::writeText(std::string_view text) {
  for (char c : text) putCharacter(static_cast<unsigned char>(c));
}

void TextConsole::writeLine(std::string_view text) {
  writeText(text);
  lineEnd();
}

void TextConsole::tabTo(int column) {
  column = std::clamp(column, 1, kScreenColumns);
  if (cursorColumn_ > column)
    lineEnd();
  while (cursorColumn_ < column) putCharacter(' ');
}

void TextConsole::writeSpaces(int count) {
  for (int i = 0; i < count; ++i) putCharacter(' ');
}

void TextConsole::setScrollArea(int top, int bottom) {
  scrollTop_ = std::clamp(top, 1, kScreenRows);
  scrollBottom_ = std::clamp(bottom, scrollTop_, kScreenRows);
  cursorRow_ = scrollTop_;
  cursorColumn_ = 1;
}

void TextConsole::resetScrollArea() {
  scrollTop_ = 1;
  scrollBottom_ = kScreenRows;
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

void TextConsole::clearScreen() {
  blankRows(scrollTop_, scrollBottom_);
  if (scrollBottom_ < kScreenRows)
    blankRows(kScreenRows, kScreenRows);
  cursorRow_ = scrollTop_;
  cursorColumn_ = 1;
}

void TextConsole::clearScrollArea() {
  blankRows(scrollTop_, scrollBottom_);
  cursorRow_ = scrollTop_;
  cursorColumn_ = 1;
}

void TextConsole::present() {
  terminal_.present(grid_, {cursorRow_, std::min(cursorColumn_, kScreenColumns)});
}

std::string TextConsole::pollKey() {
  return terminal_.takeKey();
}

void TextConsole::awaitKey() {
  present();
  while (!terminal_.waitForKey(std::chrono::milliseconds(-1))) {
  }
}

std::string TextConsole::takeKeyString() {
  awaitKey();
  return terminal_.takeKey();
}

std::string TextConsole::waitKey() {
  if (pendingScanCode_ >= 0) {
    const char scanCode = static_cast<char>(pendingScanCode_);
    pendingScanCode_ = -1;
    return std::string(1, scanCode);
  }
  std::string keyString = takeKeyString();
  if (isExtended(keyString)) {
    pendingScanCode_ = static_cast<unsigned char>(keyString[1]);
    return std::string(1, '\0');
  }
  return keyString;
}

std::string TextConsole::waitWholeKey() {
  pendingScanCode_ = -1;
  return takeKeyString();
}

std::string TextConsole::readLine() {
  std::string typed;
  std::vector<CursorPosition> echoedAt;  // where each typed character was echoed
  const auto eraseLast = [&] {
    typed.pop_back();
    const CursorPosition at = echoedAt.back();
    echoedAt.pop_back();
    cursorRow_ = at.row;
    cursorColumn_ = at.column;
    putCharacter(' ');
    cursorRow_ = at.row;
    cursorColumn_ = at.column;
  };
  while (true) {
    const std::string keyString = takeKeyString();
    if (keyString.empty() || isExtended(keyString))
      continue;
    const char c = keyString[0];
    if (c == key::kEnter || c == '\n')
      break;
    if (c == '\b' || c == '\x7f') {
      if (!typed.empty())
        eraseLast();
      continue;
    }
    if (c == key::kEsc) {
      while (!typed.empty()) eraseLast();
      continue;
    }
    if (static_cast<unsigned char>(c) < ' ' || typed.size() >= kLongestLine) {
      beep();
      continue;
    }
    if (cursorColumn_ > kScreenColumns)
      lineEnd();
    echoedAt.push_back({cursorRow_, cursorColumn_});
    typed += c;
    putCharacter(static_cast<unsigned char>(c));
  }
  lineEnd();
  return typed;
}

void TextConsole::tone(double frequency, double ticks) {
  terminal_.tone(frequency, ticks);
}

void TextConsole::beep() {
  terminal_.bell();
}

void TextConsole::pause(double seconds) {
  const auto ticks = static_cast<double>(nearestWhole(seconds * kClockTicksPerSecond));
  const auto waitFor =
      std::chrono::milliseconds(nearestWhole(ticks * 1000.0 / kClockTicksPerSecond));
  present();
  terminal_.waitForKey(waitFor);
}

}  // namespace qv
