// The measured pseudo-terminal run: fork onto a pty, timed reads into libvterm, /proc reads.
#include "bench/pty_driver.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "screen/cp437.h"

extern char** environ;

namespace qv::bench {

namespace {
constexpr int kRows = 25;
constexpr int kColumns = 80;

// The DOS colour of each of the eight ANSI colours (ANSI 1 is red, DOS 4).
constexpr int kDosOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The parent's environment with the terminal type and locale every run is measured under.
std::vector<std::string> measuredEnvironment() {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    if (name == "TERM" || name == "LANG" || name == "LINES" || name == "COLUMNS" ||
        name.starts_with("LC_")) {
      continue;
    }
    variables.emplace_back(variable);
  }
  variables.emplace_back("TERM=xterm-256color");
  variables.emplace_back("LC_ALL=C.UTF-8");
  return variables;
}

std::vector<char*> argumentVector(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string procFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}
}  // namespace

PtyProgram::PtyProgram(const std::string& program, const std::vector<std::string>& arguments) {
  vterm_ = vterm_new(kRows, kColumns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = measuredEnvironment();
  std::vector<char*> argvPointers = argumentVector(argv);
  std::vector<char*> environmentPointers = argumentVector(environment);

  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  started_ = Clock::now();
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0)
    throw std::runtime_error("cannot start a program on a pseudo-terminal");
  if (pid_ == 0) {
    ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
}

PtyProgram::~PtyProgram() {
  stop();
  if (master_ >= 0)
    ::close(master_);
  vterm_free(vterm_);
}

void PtyProgram::sendEmulatorOutput() {
  char buffer[256];
  std::size_t length;
  while ((length = vterm_output_read(vterm_, buffer, sizeof buffer)) > 0) {
    [[maybe_unused]] const ssize_t written = ::write(master_, buffer, length);
  }
}

Clock::time_point PtyProgram::pressKey(VTermKey key) {
  vterm_keyboard_key(vterm_, key, VTERM_MOD_NONE);
  sendEmulatorOutput();
  return Clock::now();
}

Clock::time_point PtyProgram::typeCharacter(char character) {
  vterm_keyboard_unichar(vterm_, static_cast<unsigned char>(character), VTERM_MOD_NONE);
  sendEmulatorOutput();
  return Clock::now();
}

// One read of whatever the program wrote, waiting at most `timeout` for it.
bool PtyProgram::readChunk(std::chrono::milliseconds timeout) {
  pollfd master{master_, POLLIN, 0};
  if (::poll(&master, 1, static_cast<int>(timeout.count())) <= 0)
    return false;
  char buffer[16384];
  const ssize_t got = ::read(master_, buffer, sizeof buffer);
  if (got <= 0) {
    std::this_thread::sleep_for(timeout);  // the program is gone; nothing more will come
    return false;
  }
  lastChunkAt_ = Clock::now();
  bytesRead_ += static_cast<std::size_t>(got);
  vterm_input_write(vterm_, buffer, static_cast<std::size_t>(got));
  sendEmulatorOutput();  // answers to the program's queries
  return true;
}

Completion PtyProgram::waitForScreen(const std::function<bool()>& screenComplete,
                                     std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds timeout) {
  const std::size_t bytesBefore = bytesRead_;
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
    if (readChunk(completion.reached ? quiet : std::chrono::milliseconds(20))) {
      // Whatever is already there is read before the screen is looked at again, so that
      // looking never makes the reading fall behind the program.
      while (readChunk(std::chrono::milliseconds(0))) {
      }
      lastChunk = lastChunkAt_;
      if (completion.reached)
        completion.lastByte = lastChunk;
      continue;
    }
    if (completion.reached)
      break;  // complete, and quiet since
  }
  completion.bytes = bytesRead_ - bytesBefore;
  return completion;
}

std::size_t PtyProgram::drainFor(std::chrono::milliseconds period) {
  const std::size_t bytesBefore = bytesRead_;
  const Clock::time_point end = Clock::now() + period;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0)
      break;
    readChunk(left);
  }
  return bytesRead_ - bytesBefore;
}

std::string PtyProgram::text(int row, int column, int length) const {
  std::string result;
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, c - 1}, &cell);
    if (cell.chars[0] == 0) {
      result += ' ';
      continue;
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      result += utf8Encoded(cell.chars[i]);
    }
  }
  return result;
}

bool PtyProgram::rowContains(int row, std::string_view wanted) const {
  return text(row, 1, kColumns).find(wanted) != std::string::npos;
}

int PtyProgram::background(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  if (!VTERM_COLOR_IS_INDEXED(&cell.bg) || cell.bg.indexed.idx >= 16)
    return -1;
  return kDosOfAnsi[cell.bg.indexed.idx & 7] + (cell.bg.indexed.idx & 8);
}

std::chrono::nanoseconds PtyProgram::cpuTime() const {
  // schedstat counts nanoseconds; stat only clock ticks, too coarse for an idle program.
  std::istringstream schedstat(procFile(pid_, "schedstat"));
  long long runNanoseconds = -1;
  if (schedstat >> runNanoseconds && runNanoseconds > 0) {
    return std::chrono::nanoseconds(runNanoseconds);
  }
  const std::string stat = procFile(pid_, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14 || k == 15)
      ticks += std::stoll(field);
  }
  return std::chrono::nanoseconds(ticks * 1'000'000'000LL / ::sysconf(_SC_CLK_TCK));
}

long PtyProgram::peakResidentKib() const {
  std::istringstream status(procFile(pid_, "status"));
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:"))
      return std::stol(line.substr(6));
  }
  return -1;
}

void PtyProgram::stop() {
  if (pid_ <= 0)
    return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    readChunk(std::chrono::milliseconds(10));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace qv::bench
