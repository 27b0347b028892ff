// End-to-end runs: the real program in a pseudo-terminal whose output feeds a terminal
// emulator, keys sent the way a terminal sends them, the screen read back cell by cell.
//
// Use in a tests/e2e/<feature>_e2e_test.cpp (every such file joins the e2e_tests binary):
//
//   #include "e2e/program_run.h"
//   #include "support/sample_data.h"
//   #include "support/golden.h"
//
//   TEST(MyFeatureE2e, OpensTheList) {
//     qv::testing::SampleData data;                        // all sixteen files, small;
//     data.write("X007.dat", qv::testing::awardRecord(...));  // replace one if need be
//     qv::testing::ProgramRun run(data.arguments());       // --data-dir <that directory>
//     ASSERT_TRUE(run.waitForText(25, "Press any key to continue."));
//     run.type("x");                                       // character keys, one by one
//     run.pressKey(VTERM_KEY_DOWN);                        // cursor keys, Enter, Esc, PgUp...
//     ASSERT_TRUE(run.waitUntil([&] { return run.text(1, 15, 5) == "* * *"; }));
//     EXPECT_EQ(run.cell(1, 1).background, 4);             // DOS colour numbers
//     EXPECT_EQ(run.bells(), 0);                           // bells rung so far
//     qv::testing::expectScreen(run.grid(), "viewers_x");  // the same golden files as unit tests
//     run.sendSignal(SIGTERM);                             // or quit through the menus
//     EXPECT_EQ(run.waitForExit(), 128 + SIGTERM);
//   }
//
// A wait returns once the screen shows what it waits for and the program has paused its
// output, so the screen read afterwards is complete. RunOptions give other terminal sizes,
// locales and terminal types; resize(), sendSignal(), pressCtrl('c') and closeTerminal()
// do to the program what a user's terminal can.
//
// Rows and columns count from 1. Every wait has a timeout (a few seconds by default), so a
// test that goes wrong fails instead of hanging. When a run ends, `exitStatus()` is the
// program's exit status, or minus the signal number when a signal killed it.
#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell_grid.h"

namespace qv::testing {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

// One cell of the emulated terminal: its glyph as UTF-8 and its colours as DOS numbers
// (-1 for the terminal's default colour, -2 for any colour outside the sixteen).
struct TerminalCell {
  std::string glyph;
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
};

struct RunOptions {
  int rows = 25;
  int columns = 80;
  std::string locale = "C.UTF-8";
  std::string term = "xterm-256color";
  std::string workingDirectory;  // empty: the test's own
};

class ProgramRun {
 public:
  // Starts the program with `arguments` in a fresh pseudo-terminal.
  explicit ProgramRun(std::vector<std::string> arguments, RunOptions options = {});
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Keys, sent as the emulated terminal encodes them in the modes the program has set.
  void pressKey(VTermKey key, VTermModifier modifier = VTERM_MOD_NONE);
  void type(std::string_view utf8Text);    // one key per character
  void pressCtrl(char letter);             // Ctrl-C is pressCtrl('c')
  void sendBytes(std::string_view bytes);  // straight to the program, as if typed
  // The bytes the terminal would send for `key` in its present modes (nothing is sent).
  std::string bytesForKey(VTermKey key);

  // Reads what the program wrote until `condition` holds or `timeout` passes; once it
  // holds, reads on until the program pauses, so that a screen being drawn is complete.
  bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 3s);
  // Waits until row `row` contains `text`.
  bool waitForText(int row, std::string_view text, std::chrono::milliseconds timeout = 3s);
  // Reads until the program has written nothing for `quiet`.
  void settle(std::chrono::milliseconds quiet = 150ms);

  // The screen as the terminal shows it.
  TerminalCell cell(int row, int column) const;
  std::string text(int row, int column, int length) const;
  std::string rowText(int row) const;  // the whole row
  std::string screenText() const;      // every row, one line each, for failure messages
  // The top left 80x25 cells turned back into code page 437 codes and DOS colours, to be
  // compared with the golden screens.
  CellGrid grid() const;
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  int bells() const { return bells_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool alternateScreen() const { return alternateScreen_; }
  const std::string& output() const { return output_; }  // every byte the program wrote
  const std::string& errorOutput() const { return errorOutput_; }

  // The pseudo-terminal's modes as the program's side sees them, now and before it started.
  termios ttyModes() const;
  const termios& ttyModesAtStart() const { return modesAtStart_; }
  void resize(int rows, int columns);
  void sendSignal(int signalNumber);
  // Closes the terminal's side, as when a terminal window is closed.
  void closeTerminal();

  // Waits for the program to end; its exit status, or empty when it is still running.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = 5s);
  std::optional<int> exitStatus() const { return exitStatus_; }
  pid_t pid() const { return pid_; }
  // The processor time the running program has used so far.
  std::chrono::milliseconds processorTime() const;

 private:
  static int onBell(void* user);
  static int onTerminalProperty(VTermProp property, VTermValue* value, void* user);

  bool pump(std::chrono::milliseconds timeout);
  void sendKeyboardOutput();
  void reap(bool wait);

  int rows_;
  int columns_;
  int master_ = -1;
  int slave_ = -1;  // kept open, so that the tty modes stay readable after the end
  int errorPipe_ = -1;
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
  termios modesAtStart_{};
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int bells_ = 0;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  std::string output_;
  std::string errorOutput_;
};

// Modes that a terminal program must give back as it found them.
bool sameTtyModes(const termios& a, const termios& b);

}  // namespace qv::testing
