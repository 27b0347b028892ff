// A program run in a pseudo-terminal for measuring: every output chunk timed and fed to a
// terminal emulator, keys sent as the emulator encodes them, the child's CPU time and peak
// resident size read from /proc.
#pragma once

#include <sys/types.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::bench {

using Clock = std::chrono::steady_clock;

// The moment a screen was complete and what it cost in output.
struct Completion {
  bool reached = false;
  Clock::time_point lastByte{};  // the output chunk after which the screen was complete
  std::size_t bytes = 0;         // written from the start of the wait to the quiet
};

class PtyProgram {
 public:
  // Starts `program` with `arguments` on an 80x25 pseudo-terminal (TERM xterm-256color,
  // UTF-8 locale).
  PtyProgram(const std::string& program, const std::vector<std::string>& arguments);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // The moment just before the fork.
  Clock::time_point started() const { return started_; }
  pid_t pid() const { return pid_; }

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
  // The cell's background as a DOS colour number, -1 when it is no colour of the sixteen.
  int background(int row, int column) const;

  // Processor time the child has used so far (user and system), and its peak resident
  // size in KiB.
  std::chrono::nanoseconds cpuTime() const;
  long peakResidentKib() const;

  // Ends the child (SIGTERM, then SIGKILL) and reaps it.
  void stop();

 private:
  bool readChunk(std::chrono::milliseconds timeout);
  void sendEmulatorOutput();

  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_{};
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::size_t bytesRead_ = 0;
  Clock::time_point lastChunkAt_{};
};

}  // namespace qv::bench
