// The self-pipe behind the signal handlers.
#include "terminal/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace qv {

namespace {
// A handler can reach nothing but globals: the pipe's write end, and a mark that a signal
// was written, so that looking for signals costs no system call while none came.
volatile std::sig_atomic_t signalPipeWriteEnd = -1;
volatile std::sig_atomic_t signalWritten = 0;

constexpr int kHandledSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                   SIGVTALRM, SIGPIPE, SIGXFSZ, SIGTSTP, SIGCONT, SIGWINCH};

extern "C" void writeSignalToPipe(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  if (signalPipeWriteEnd >= 0) {
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipeWriteEnd, &byte, 1);
    signalWritten = 1;
  }
  errno = savedErrno;
}
}  // namespace

SignalPipe::SignalPipe() {
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("cannot create the signal pipe");
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  signalPipeWriteEnd = writeEnd_;
  signalWritten = 0;
  struct sigaction action {};
  action.sa_handler = writeSignalToPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : kHandledSignals) {
    struct sigaction old {};
    ::sigaction(signalNumber, &action, &old);
    previous_.emplace_back(signalNumber, old);
  }
}

SignalPipe::~SignalPipe() {
  for (const auto& [signalNumber, old] : previous_) ::sigaction(signalNumber, &old, nullptr);
  signalPipeWriteEnd = -1;
  ::close(readEnd_);
  ::close(writeEnd_);
}

std::vector<int> SignalPipe::takeSignals() {
  std::vector<int> signals;
  if (!signalWritten)
    return signals;
  // Cleared before reading: a signal that comes meanwhile marks it again, and its byte is
  // read now or the next time.
  signalWritten = 0;
  unsigned char buffer[64];
  ssize_t got;
  while ((got = ::read(readEnd_, buffer, sizeof buffer)) > 0) {
    signals.insert(signals.end(), buffer, buffer + got);
  }
  return signals;
}

void SignalPipe::stopProcess() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  struct sigaction ours {};
  ::sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::raise(SIGTSTP);  // the process stops here until it is continued
  ::sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace qv
