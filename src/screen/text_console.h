// The text console: screen, keyboard and speaker services that every screen is written
// against. It draws into its own CellGrid and hands that grid to the terminal only when
// the program is about to wait for a key.
#pragma once

#include <string>
#include <string_view>

#include "screen/cell_grid.h"
#include "screen/colour_roles.h"
#include "screen/terminal.h"

namespace qv {

// Screen colours as the program numbers them: foreground 0-15, or +16 for the same colour
// blinking; background 0-7.
namespace color {
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kWhite = 7;
constexpr int kYellow = 14;
constexpr int kBrightWhite = 15;
constexpr int kBlink = 16;
constexpr int kBlinkingRed = kRed + kBlink;
constexpr int kBlinkingBrightWhite = kBrightWhite + kBlink;
}  // namespace color

// Key codes of the key strings.
namespace key {
constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr unsigned char kHome = 71;
constexpr unsigned char kUp = 72;
constexpr unsigned char kPageUp = 73;
constexpr unsigned char kLeft = 75;
constexpr unsigned char kRight = 77;
constexpr unsigned char kEnd = 79;
constexpr unsigned char kDown = 80;
constexpr unsigned char kPageDown = 81;

// The two-character key string of an extended key.
inline std::string extended(unsigned char scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}
}  // namespace key

// Letters a to z turned into capitals; every other byte stays.
std::string upperCased(std::string_view text);

class TextConsole {
 public:
  explicit TextConsole(Terminal& terminal);

  void setTextMode();
  void setColors(int foreground, int background);
  void setForeground(int foreground);
  // The colours of `role`; the foreground (and blink) alone, the background left as it is.
  void setColors(ColourRole role);
  void setForeground(ColourRole role);
  void moveCursor(int row, int column);
  void writeText(std::string_view text);
  void writeLine(std::string_view text = {});
  void tabTo(int column);
  void writeSpaces(int count);
  void setScrollArea(int top, int bottom);
  void resetScrollArea();
  void clearScreen();
  void clearScrollArea();

  std::string pollKey();
  // One character; of an extended key the code 0, its scan code left for the next waitKey.
  std::string waitKey();
  // Waits for a fresh key press and returns it whole: one character, or both codes of an
  // extended key. A scan code that waitKey left is half of a key already answered: dropped.
  std::string waitWholeKey();
  // Blocks until a key waits, consuming nothing; key loops call it when a poll found none,
  // so that waiting costs no processor time.
  void awaitKey();
  // A line typed at the cursor and echoed, ended by Enter: Backspace takes back the last
  // character, Esc every one, as a DOS line editor does. At most 255 characters; a further
  // one, and any other control key, is refused with the bell.
  std::string readLine();

  void tone(double frequency, double ticks);
  // The error tone of a refused key: 200 Hz for 2 clock ticks.
  void errorTone() { tone(200, 2); }
  void beep();
  void pause(double seconds);

  // Shows the grid on the terminal now.
  void present();

  const CellGrid& grid() const { return grid_; }
  CursorPosition cursor() const { return {cursorRow_, cursorColumn_}; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  int scrollTop() const { return scrollTop_; }
  int scrollBottom() const { return scrollBottom_; }

 private:
  void putCharacter(unsigned char code);
  void lineEnd();
  void scrollAreaUp();
  void blankRows(int top, int bottom);
  std::string takeKeyString();

  Terminal& terminal_;
  CellGrid grid_{};
  bool textModeSet_ = false;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;  // 81 after a write into column 80: the wrap is still due
  int foreground_ = color::kWhite;
  int background_ = color::kBlack;
  int scrollTop_ = 1;
  int scrollBottom_ = 24;
  int pendingScanCode_ = -1;  // left by waitKey for the next waitKey
};

}  // namespace qv
