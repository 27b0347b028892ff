// The end-to-end run: the real program on the shared pseudo-terminal driver, waits that end
// when the program is ready, and the screen turned back into a cell grid.
#include "e2e/program_run.h"

#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "screen/cp437.h"
#include "support/pty/process_status.h"
#include "support/pty/screen_reading.h"

namespace qv::testing {

namespace {
using Clock = std::chrono::steady_clock;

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

bool ProgramRun::waitUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout) {
  return pty::waitUntil(terminal_, condition, timeout);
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

std::string ProgramRun::screenRowText(int row) const {
  const pty::ScreenCorner corner = pty::centredCorner(rows(), columns());
  return text(corner.row + row - 1, corner.column, kScreenColumns);
}

bool ProgramRun::waitForScreenText(int row, std::string_view text,
                                   std::chrono::milliseconds timeout) {
  return waitUntil([&] { return screenRowText(row).find(text) != std::string::npos; }, timeout);
}

std::string ProgramRun::screenText() const {
  std::string result;
  for (int row = 1; row <= rows(); ++row) result += rowText(row) + "\n";
  return result;
}

CellGrid ProgramRun::grid() const {
  return pty::cellGridOf(terminal_);
}

CellGrid ProgramRun::gridAt(int row, int column) const {
  return pty::cellGridAt(terminal_, {row, column});
}

std::optional<int> ProgramRun::waitForExit(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!terminal_.reap(false) && Clock::now() < deadline) terminal_.readOutput(10ms);
  terminal_.readWaitingOutput();
  return terminal_.exitStatus();
}

std::optional<int> ProgramRun::waitForExitUnread(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!terminal_.reap(false) && Clock::now() < deadline) ::usleep(1000);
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
