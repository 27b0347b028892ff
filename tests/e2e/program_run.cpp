// The pseudo-terminal run: fork and exec, the emulator fed with the output, the screen and
// the exit read back.
#include "e2e/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "screen/cp437.h"

extern char** environ;

namespace qv::testing {

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kNotADosColor = 255;

// The DOS colour of each ANSI colour (ANSI 1 is red, DOS 4).
constexpr int kDosOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int dosColor(const VTermColor& colour) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour))
    return -1;
  if (!VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx >= 16)
    return -2;
  return kDosOfAnsi[colour.indexed.idx & 7] + (colour.indexed.idx & 8);
}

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

std::vector<std::string> childEnvironment(const RunOptions& options) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    if (name == "TERM" || name == "LANG" || name == "LINES" || name == "COLUMNS" ||
        name.starts_with("LC_") || name == "TERMINFO" || name == "NCURSES_NO_UTF8_ACS") {
      continue;
    }
    environment.emplace_back(variable);
  }
  environment.push_back("TERM=" + options.term);
  environment.push_back("LC_ALL=" + options.locale);
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}
}  // namespace

ProgramRun::ProgramRun(std::vector<std::string> arguments, RunOptions options)
    : rows_(options.rows), columns_(options.columns) {
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.bell = &ProgramRun::onBell;
    c.settermprop = &ProgramRun::onTerminalProperty;
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("cannot open a pseudo-terminal");
  }
  ::tcgetattr(slave_, &modesAtStart_);
  int errorEnds[2];
  if (::pipe(errorEnds) != 0)
    throw std::runtime_error("cannot open a pipe");
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(errorEnds[0], F_SETFD, FD_CLOEXEC);

  std::vector<std::string> argv{QUORVANDELLIST_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = childEnvironment(options);
  std::vector<char*> argvPointers = pointersTo(argv);
  std::vector<char*> environmentPointers = pointersTo(environment);

  pid_ = ::fork();
  if (pid_ < 0)
    throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    ::close(errorEnds[0]);
    if (::login_tty(slave_) != 0)
      ::_exit(126);
    ::dup2(errorEnds[1], STDERR_FILENO);
    ::close(errorEnds[1]);
    if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
      ::_exit(126);
    ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
  ::close(errorEnds[1]);
  errorPipe_ = errorEnds[0];
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

ProgramRun::~ProgramRun() {
  if (!exitStatus_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    reap(true);
  }
  if (master_ >= 0)
    ::close(master_);
  if (slave_ >= 0)
    ::close(slave_);
  if (errorPipe_ >= 0)
    ::close(errorPipe_);
  vterm_free(vterm_);
}

int ProgramRun::onBell(void* user) {
  ++static_cast<ProgramRun*>(user)->bells_;
  return 1;
}

int ProgramRun::onTerminalProperty(VTermProp property, VTermValue* value, void* user) {
  auto* run = static_cast<ProgramRun*>(user);
  if (property == VTERM_PROP_CURSORVISIBLE)
    run->cursorVisible_ = value->boolean != 0;
  if (property == VTERM_PROP_ALTSCREEN)
    run->alternateScreen_ = value->boolean != 0;
  return 1;
}

// Reads what the program wrote, waiting at most `timeout` for the first bytes.
bool ProgramRun::pump(std::chrono::milliseconds timeout) {
  pollfd watched[2] = {{master_, POLLIN, 0}, {errorPipe_, POLLIN, 0}};
  if (::poll(watched, 2, static_cast<int>(timeout.count())) <= 0)
    return false;
  bool got = false;
  char buffer[4096];
  if (master_ >= 0 && (watched[0].revents & POLLIN)) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<std::size_t>(n));
      vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
      sendKeyboardOutput();  // answers to the program's queries
      got = true;
    }
  }
  if (errorPipe_ >= 0 && (watched[1].revents & (POLLIN | POLLHUP))) {
    const ssize_t n = ::read(errorPipe_, buffer, sizeof buffer);
    if (n > 0) {
      errorOutput_.append(buffer, static_cast<std::size_t>(n));
      got = true;
    } else {
      ::close(errorPipe_);
      errorPipe_ = -1;
    }
  }
  return got;
}

void ProgramRun::sendKeyboardOutput() {
  char buffer[256];
  std::size_t n;
  while ((n = vterm_output_read(vterm_, buffer, sizeof buffer)) > 0) {
    if (master_ >= 0) [[maybe_unused]]
      ssize_t ignored = ::write(master_, buffer, n);
  }
}

void ProgramRun::reap(bool wait) {
  if (exitStatus_ || pid_ <= 0)
    return;
  int status = 0;
  if (::waitpid(pid_, &status, wait ? 0 : WNOHANG) != pid_)
    return;
  exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void ProgramRun::pressKey(VTermKey key, VTermModifier modifier) {
  vterm_keyboard_key(vterm_, key, modifier);
  sendKeyboardOutput();
}

void ProgramRun::type(std::string_view utf8Text) {
  for (char32_t c : codePointsOf(utf8Text)) {
    vterm_keyboard_unichar(vterm_, static_cast<uint32_t>(c), VTERM_MOD_NONE);
    sendKeyboardOutput();
  }
}

void ProgramRun::pressCtrl(char letter) {
  vterm_keyboard_unichar(vterm_, static_cast<uint32_t>(letter), VTERM_MOD_CTRL);
  sendKeyboardOutput();
}

void ProgramRun::sendBytes(std::string_view bytes) {
  if (master_ >= 0) [[maybe_unused]]
    ssize_t ignored = ::write(master_, bytes.data(), bytes.size());
}

std::string ProgramRun::bytesForKey(VTermKey key) {
  vterm_keyboard_key(vterm_, key, VTERM_MOD_NONE);
  std::string bytes(64, '\0');
  bytes.resize(vterm_output_read(vterm_, bytes.data(), bytes.size()));
  return bytes;
}

bool ProgramRun::waitUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (true) {
    while (pump(0ms)) {
    }
    if (condition()) {
      settle(30ms);  // the rest of the screen that was being drawn
      return true;
    }
    if (Clock::now() >= deadline)
      return false;
    reap(false);
    if (exitStatus_ && !pump(10ms))
      return condition();
    pump(10ms);
  }
}

bool ProgramRun::waitForText(int row, std::string_view text, std::chrono::milliseconds timeout) {
  return waitUntil([&] { return rowText(row).find(text) != std::string::npos; }, timeout);
}

void ProgramRun::settle(std::chrono::milliseconds quiet) {
  const Clock::time_point giveUp = Clock::now() + 5s;
  while (pump(quiet) && Clock::now() < giveUp) {
  }
}

TerminalCell ProgramRun::cell(int row, int column) const {
  TerminalCell result;
  VTermScreenCell cell{};
  if (!vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell))
    return result;
  if (cell.chars[0] == 0) {
    result.glyph = " ";
  } else {
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      result.glyph += utf8Encoded(cell.chars[i]);
    }
  }
  result.foreground = dosColor(cell.fg);
  result.background = dosColor(cell.bg);
  result.bold = cell.attrs.bold != 0;
  result.blink = cell.attrs.blink != 0;
  return result;
}

std::string ProgramRun::text(int row, int column, int length) const {
  std::string result;
  for (int c = column; c < column + length && c <= columns_; ++c) result += cell(row, c).glyph;
  return result;
}

std::string ProgramRun::rowText(int row) const {
  return text(row, 1, columns_);
}

std::string ProgramRun::screenText() const {
  std::string result;
  for (int row = 1; row <= rows_; ++row) result += rowText(row) + "\n";
  return result;
}

CellGrid ProgramRun::grid() const {
  CellGrid grid;
  for (int row = 1; row <= std::min(rows_, kScreenRows); ++row) {
    for (int column = 1; column <= std::min(columns_, kScreenColumns); ++column) {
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

termios ProgramRun::ttyModes() const {
  termios modes{};
  ::tcgetattr(slave_, &modes);
  return modes;
}

void ProgramRun::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &size);
}

void ProgramRun::sendSignal(int signalNumber) {
  ::kill(pid_, signalNumber);
}

void ProgramRun::closeTerminal() {
  ::close(master_);
  master_ = -1;
}

std::optional<int> ProgramRun::waitForExit(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!exitStatus_ && Clock::now() < deadline) {
    pump(10ms);
    reap(false);
  }
  while (pump(0ms)) {
  }
  return exitStatus_;
}

std::chrono::milliseconds ProgramRun::processorTime() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses: utime and stime are the
  // 12th and 13th of them.
  std::istringstream fields(content.substr(content.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12)
      ticks += std::stoll(field);
  }
  return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
}

bool sameTtyModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace qv::testing
