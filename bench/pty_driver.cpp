// The measured pseudo-terminal run: timed reads on the shared pty driver, quiet periods.
#include "bench/pty_driver.h"

#include <signal.h>

#include "support/pty/process_status.h"

namespace qv::bench {

namespace {
constexpr int kRows = 25;
constexpr int kColumns = 80;

pty::Launch launchOf(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment) {
  pty::Launch launch;
  launch.program = program;
  launch.arguments = arguments;
  launch.environment = environment;
  launch.rows = kRows;
  launch.columns = kColumns;
  return launch;  // TERM xterm-256color, LC_ALL C.UTF-8, errors on the terminal
}
}  // namespace

PtyProgram::PtyProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment)
    : terminal_(launchOf(program, arguments, environment)) {}

PtyProgram::~PtyProgram() {
  stop();
}

Clock::time_point PtyProgram::pressKey(VTermKey key) {
  terminal_.pressKey(key);
  return Clock::now();
}

Clock::time_point PtyProgram::typeCharacter(char character) {
  terminal_.typeCharacter(static_cast<unsigned char>(character));
  return Clock::now();
}

Completion PtyProgram::waitForScreen(const std::function<bool()>& screenComplete,
                                     std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds timeout) {
  const std::size_t bytesBefore = bytesRead();
  const Clock::time_point giveUp = Clock::now() + timeout;
  Clock::time_point lastChunk = Clock::now();  // a screen complete already costs nothing
  Completion completion;
  while (Clock::now() < giveUp) {
    if (!screenComplete()) {
      completion.reached = false;
    } else if (!completion.reached) {
      completion.reached = true;
      completion.lastByte = lastChunk;
    }
    if (terminal_.readOutput(completion.reached ? quiet : std::chrono::milliseconds(20))) {
      // Whatever is already there is read before the screen is looked at again, so that
      // looking never makes the reading fall behind the program.
      terminal_.readWaitingOutput();
      lastChunk = terminal_.lastOutputAt();
      if (completion.reached)
        completion.lastByte = lastChunk;
      continue;
    }
    if (completion.reached)
      break;  // complete, and quiet since
  }
  completion.bytes = bytesRead() - bytesBefore;
  return completion;
}

std::size_t PtyProgram::drainFor(std::chrono::milliseconds period) {
  const std::size_t bytesBefore = bytesRead();
  const Clock::time_point end = Clock::now() + period;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0)
      break;
    terminal_.readOutput(left);
  }
  return bytesRead() - bytesBefore;
}

std::string PtyProgram::text(int row, int column, int length) const {
  return terminal_.text(row, column, length);
}

bool PtyProgram::rowContains(int row, std::string_view wanted) const {
  return text(row, 1, kColumns).find(wanted) != std::string::npos;
}

int PtyProgram::background(int row, int column) const {
  return terminal_.cell(row, column).background;
}

std::chrono::nanoseconds PtyProgram::cpuTime() const {
  return pty::processorTime(pid());
}

long PtyProgram::peakResidentKib() const {
  return pty::peakResidentKib(pid());
}

void PtyProgram::stop() {
  if (terminal_.exitStatus() || pid() <= 0)
    return;
  terminal_.sendSignal(SIGTERM);
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (terminal_.reap(false))
      return;
    terminal_.readOutput(std::chrono::milliseconds(10));
  }
  terminal_.sendSignal(SIGKILL);
  terminal_.reap(true);
}

}  // namespace qv::bench
