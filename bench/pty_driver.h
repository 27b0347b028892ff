// A program run in a pseudo-terminal for measuring, on the shared pty driver: every output
// chunk timed as it is read, the wait for a screen ended by a quiet period, the child's CPU
// time and peak resident size read from /proc.
#pragma once

#include <sys/types.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/pty/pty_terminal.h"

namespace qv::bench {

using Clock = pty::Clock;

// The moment a screen was complete and what it cost in output.
struct Completion {
  bool reached = false;
  Clock::time_point lastByte{};  // the output chunk after which the screen was complete
  std::size_t bytes = 0;         // written from the start of the wait to the quiet
};

class PtyProgram {
 public:
  // Starts `program` with `arguments` on an 80x25 pseudo-terminal (TERM xterm-256color,
  // UTF-8 locale), with the NAME=VALUE variables of `environment` set.
  PtyProgram(const std::string& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // The moment just before the fork.
  Clock::time_point started() const { return terminal_.started(); }
  pid_t pid() const { return terminal_.pid(); }

  // Sends one key (a character or an emulator key) and returns the moment it was written.
  Clock::time_point pressKey(VTermKey key);
  Clock::time_point typeCharacter(char character);

  // Reads output until `screenComplete` holds and then nothing arrives for `quiet`; gives
  // up after `timeout`.
  Completion waitForScreen(const std::function<bool()>& screenComplete,
                           std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
  // Reads, and counts, whatever the program writes during `period`.
  std::size_t drainFor(std::chrono::milliseconds period);

  // The emulated screen, rows and columns from 1.
  std::string text(int row, int column, int length) const;
  bool rowContains(int row, std::string_view text) const;
  // The cell's background as a DOS colour number, negative when it is none of the sixteen.
  int background(int row, int column) const;

  // Processor time the child has used so far (user and system), and its peak resident
  // size in KiB.
  std::chrono::nanoseconds cpuTime() const;
  long peakResidentKib() const;

  // Ends the child (SIGTERM, then SIGKILL) and reaps it.
  void stop();

 private:
  std::size_t bytesRead() const { return terminal_.output().size(); }

  pty::PtyTerminal terminal_;
};

}  // namespace qv::bench
