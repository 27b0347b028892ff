// The end-to-end run: the real program on the shared pseudo-terminal driver, waits that end
// when the program is ready, and the screen turned back into a cell grid.
#include "e2e/program_run.h"

#include <cstring>
#include <stdexcept>

#include "screen/cp437.h"
#include "screen/key_decoder.h"
#include "support/pty/process_status.h"

namespace qv::testing {

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kNotADosColor = 255;
// How long a wait sleeps before it looks at the program again when nothing arrives.
constexpr std::chrono::milliseconds kLookAgain{5};

std::uint8_t gridColor(int dos) {
  return dos < 0 ? kNotADosColor : static_cast<std::uint8_t>(dos);
}

// The characters of a text the test wrote, or the terminal holds: UTF-8 by construction.
std::u32string codePointsOf(std::string_view utf8) {
  std::optional<std::u32string> points = utf8Decoded(utf8);
  if (!points)
    throw std::invalid_argument("not UTF-8: " + std::string(utf8));
  return *points;
}

pty::Launch launchOf(std::vector<std::string> arguments, const RunOptions& options) {
  pty::Launch launch;
  launch.program = options.program.empty() ? QUORVANDELLIST_PROGRAM : options.program;
  launch.arguments = std::move(arguments);
  launch.rows = options.rows;
  launch.columns = options.columns;
  launch.term = options.term;
  launch.locale = options.locale;
  launch.environment = options.environment;
  launch.workingDirectory = options.workingDirectory;
  launch.separateErrors = !options.errorsOnTheTerminal;
  return launch;
}
}  // namespace

ProgramRun::ProgramRun(std::vector<std::string> arguments, RunOptions options)
    : terminal_(launchOf(std::move(arguments), options)) {}

void ProgramRun::type(std::string_view utf8Text) {
  for (char32_t c : codePointsOf(utf8Text)) terminal_.typeCharacter(c);
}

// A wait of the key decoder for the rest of an escape sequence is no wait for a key.
bool ProgramRun::readyOrEnded() {
  if (terminal_.reap(false)) {
    terminal_.readWaitingOutput();
    return true;
  }
  return terminal_.ready(kEscapeDelay);
}

bool ProgramRun::waitUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  // Asked until it holds once, then no more: a condition may act, as opening a pipe does.
  bool held = false;
  while (true) {
    terminal_.readWaitingOutput();
    held = held || condition();
    if (held && readyOrEnded())
      return true;
    if (terminal_.reap(false)) {
      terminal_.readWaitingOutput();
      return condition();  // all it wrote has been read; nothing more will come
    }
    if (Clock::now() >= deadline)
      return false;
    terminal_.readOutput(kLookAgain);
  }
}

bool ProgramRun::waitForText(int row, std::string_view text, std::chrono::milliseconds timeout) {
  return waitUntil([&] { return rowText(row).find(text) != std::string::npos; }, timeout);
}

bool ProgramRun::settle(std::chrono::milliseconds timeout) {
  return waitUntil([] { return true; }, timeout);
}

std::string ProgramRun::text(int row, int column, int length) const {
  return terminal_.text(row, column, length);
}

std::string ProgramRun::rowText(int row) const {
  return text(row, 1, columns());
}

std::string ProgramRun::screenText() const {
  std::string result;
  for (int row = 1; row <= rows(); ++row) result += rowText(row) + "\n";
  return result;
}

CellGrid ProgramRun::grid() const {
  CellGrid grid;
  for (int row = 1; row <= std::min(rows(), kScreenRows); ++row) {
    for (int column = 1; column <= std::min(columns(), kScreenColumns); ++column) {
      const TerminalCell shown = cell(row, column);
      Cell& target = grid.at(row, column);
      const unsigned char code = cp437CodeOf(codePointsOf(shown.glyph).front());
      target.code = code != 0 ? code : '?';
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

std::optional<int> ProgramRun::waitForExit(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!terminal_.reap(false) && Clock::now() < deadline) terminal_.readOutput(10ms);
  terminal_.readWaitingOutput();
  return terminal_.exitStatus();
}

std::chrono::milliseconds ProgramRun::processorTime() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(pty::processorTime(pid()));
}

bool sameTtyModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace qv::testing
