// Signals turned into bytes on a pipe, so that the key wait notices them and the program
// ends by unwinding instead of inside a handler.
#pragma once

#include <csignal>
#include <vector>

namespace qv {

// While it lives, SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGWINCH only write their number to
// a pipe; the earlier handlers come back when it goes.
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

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
  std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace qv
