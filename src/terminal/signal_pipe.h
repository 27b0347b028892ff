// Signals turned into bytes on a pipe, so that the key wait notices them and the program
// ends by unwinding instead of inside a handler.
#pragma once

#include <csignal>
#include <vector>

namespace qv {

// While it lives, the signals that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGPIPE, SIGXFSZ), the job-control signals SIGTSTP and
// SIGCONT, and SIGWINCH only write their number to a pipe; the earlier handlers come back
// when it goes.
class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // The end to poll for readability.
  int readEnd() const { return readEnd_; }

  // The signals that arrived since the last call, in order; returns at once.
  std::vector<int> takeSignals();

  // Stops the process as SIGTSTP does by default, and returns once it is continued (at
  // once where the shell has no job control to continue it).
  void stopProcess();

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
  std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace qv
