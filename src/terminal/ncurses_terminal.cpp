// The real terminal: set-up and restore, the changed cells drawn, keys read from the tty
// with poll, and signals and resizes noticed while waiting.
#include "terminal/ncurses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "screen/text_console.h"
#include "terminal/ncurses_terminfo.h"

namespace qv {

namespace {
constexpr char kCtrlC = 3;
// What the terminal shows once erased to black: every cell a default one.
constexpr CellGrid kBlankGrid{};

// The sequences terminfo gives for the keys the program knows.
std::vector<KeySequence> terminalKeySequences() {
  const std::pair<const char*, unsigned char> capabilities[] = {
      {"kcuu1", key::kUp},   {"kcud1", key::kDown}, {"kcub1", key::kLeft}, {"kcuf1", key::kRight},
      {"khome", key::kHome}, {"kend", key::kEnd},   {"kpp", key::kPageUp}, {"knp", key::kPageDown},
      {"kf1", 59},           {"kf2", 60},           {"kf3", 61},           {"kf4", 62},
      {"kf5", 63},           {"kf6", 64},           {"kf7", 65},           {"kf8", 66},
      {"kf9", 67},           {"kf10", 68},          {"kf11", 133},         {"kf12", 134}};
  std::vector<KeySequence> sequences;
  for (const auto& [name, scanCode] : capabilities) {
    std::string bytes = terminfoString(name);
    if (!bytes.empty())
      sequences.push_back({std::move(bytes), scanCode});
  }
  return sequences;
}

int millisecondsUntil(KeyDecoder::Clock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - KeyDecoder::Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}
}  // namespace

SavedTtyModes::SavedTtyModes(int fd) : fd_(fd) {
  termios modes{};
  if (::tcgetattr(fd, &modes) == 0)
    modes_ = modes;
}

void SavedTtyModes::restore() {
  if (modes_)
    ::tcsetattr(fd_, TCSADRAIN, &*modes_);
}

CursesScreen::CursesScreen(std::FILE* input, std::FILE* output) {
  std::setlocale(LC_ALL, "");
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (terminalTypeKnown(fileno(output)))
    screen_ = newterm(nullptr, output, input);
  if (screen_ == nullptr)
    throw std::runtime_error("this terminal type is unknown (see TERM)");
  // Until a screen has once been left and resumed, ncurses writes out its buffer at every
  // cursor movement, so that a redraw went out in dozens of writes. Leaving and resuming it
  // once, before the modes are set, lets every later refresh leave in one write.
  endwin();
  refresh();
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the keypad sends the sequences terminfo names
  typeahead(-1);         // never cut a refresh short because keys wait
  set_escdelay(static_cast<int>(kEscapeDelay.count()));
  curs_set(1);
}

void CursesScreen::end() {
  if (screen_ == nullptr)
    return;
  curs_set(1);
  keypad(stdscr, FALSE);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
}

NcursesTerminal::NcursesTerminal(std::FILE* input, std::FILE* output)
    : input_(fileno(input)),
      output_(fileno(output)),
      savedModes_(input_),
      curses_(input, output),
      abilities_(setUpAbilities(curses_.unicode())),
      decoder_(terminalKeySequences(), curses_.unicode()) {
  redraw();
}

NcursesTerminal::~NcursesTerminal() {
  restore();
}

void NcursesTerminal::restore() {
  curses_.end();
  savedModes_.restore();
}

bool NcursesTerminal::tooSmall() const {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

void NcursesTerminal::present(const CellGrid& grid, CursorPosition cursor) {
  handleSignals();
  if (!curses_.active())
    return;
  if (tooSmall() || !shownValid_) {
    shown_ = grid;
    cursor_ = cursor;
    redraw();
    return;
  }
  for (int row = 1; row <= kScreenRows; ++row) drawChangedRuns(row, grid, shown_);
  shown_ = grid;
  cursor_ = cursor;
  move(cursor.row - 1, cursor.column - 1);
  refresh();
}

// Draws the runs of cells of `row` that differ between `grid` and `before`, which the
// terminal shows. A few unchanged cells between two changed ones go with them, drawn as
// they are: a call fewer costs more than the cells, and adds no output, since ncurses sends
// only what differs from the terminal's screen.
void NcursesTerminal::drawChangedRuns(int row, const CellGrid& grid, const CellGrid& before) {
  constexpr int kLongestJoinedGap = 8;
  const Cell* cells = &grid.at(row, 1);
  const Cell* shown = &before.at(row, 1);
  int column = 0;
  while (column < kScreenColumns) {
    while (column < kScreenColumns && cells[column] == shown[column]) ++column;
    if (column == kScreenColumns)
      return;
    const int first = column;
    int end = column;  // one past the last changed cell of the run
    while (column < kScreenColumns && column - end < kLongestJoinedGap) {
      if (!(cells[column] == shown[column]))
        end = column + 1;
      ++column;
    }
    drawCells(abilities_, row, first + 1,
              std::span<const Cell>(cells + first, static_cast<std::size_t>(end - first)));
    column = end;
  }
}

// Draws everything anew: the grid when the terminal is large enough, else the message.
void NcursesTerminal::redraw() {
  if (!curses_.active())
    return;
  if (tooSmall()) {
    drawSizeMessage(abilities_, LINES, COLS);
    shownValid_ = false;
  } else {
    eraseToBlack(abilities_);
    for (int row = 1; row <= kScreenRows; ++row) drawChangedRuns(row, shown_, kBlankGrid);
    move(cursor_.row - 1, cursor_.column - 1);
    shownValid_ = true;
  }
  refresh();
}

void NcursesTerminal::adoptTerminalSize() {
  if (!curses_.active())
    return;
  winsize size{};
  if (::ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);  // what the terminal kept of the old size is unknown
}

void NcursesTerminal::handleSignals() {
  bool resized = false;
  for (int signalNumber : signals_.takeSignals()) {
    if (signalNumber != SIGWINCH)
      throw ProgramInterrupted{128 + signalNumber};
    resized = true;
  }
  if (resized) {
    adoptTerminalSize();
    redraw();
  }
}

// Takes whatever the tty holds, without waiting.
void NcursesTerminal::readInput() {
  while (true) {
    pollfd tty{input_, POLLIN, 0};
    if (::poll(&tty, 1, 0) <= 0)
      return;
    char bytes[256];
    const ssize_t got = ::read(input_, bytes, sizeof bytes);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
      return;
    if (got <= 0)
      throw ProgramInterrupted{kExitHangUp};  // end of file or EIO: hung up
    const std::string_view received(bytes, static_cast<std::size_t>(got));
    // With the terminal's signal keys off, Ctrl-C arrives as a byte.
    if (received.find(kCtrlC) != std::string_view::npos) {
      throw ProgramInterrupted{kExitInterrupted};
    }
    decoder_.feed(received, Clock::now());
  }
}

// Blocks in the kernel until input, a signal, the end of an Esc delay or `until`.
void NcursesTerminal::waitForInput(std::optional<Clock::time_point> until) {
  std::optional<Clock::time_point> wakeUp = until;
  if (const auto escapeDeadline = decoder_.deadline()) {
    if (!wakeUp || *escapeDeadline < *wakeUp)
      wakeUp = escapeDeadline;
  }
  pollfd watched[2] = {{input_, POLLIN, 0}, {signals_.readEnd(), POLLIN, 0}};
  ::poll(watched, 2, wakeUp ? millisecondsUntil(*wakeUp) : -1);
}

bool NcursesTerminal::waitForKey(std::chrono::milliseconds timeout) {
  const std::optional<Clock::time_point> until =
      timeout.count() < 0 ? std::nullopt : std::optional(Clock::now() + timeout);
  while (true) {
    handleSignals();
    readInput();
    // Asked even while the screen is hidden, so that an Esc's delay runs out meanwhile.
    const bool keyWaits = decoder_.hasKey(Clock::now());
    if (keyWaits && !tooSmall())
      return true;
    const Clock::time_point now = Clock::now();
    if (until && now >= *until)
      return false;
    waitForInput(until);
  }
}

std::string NcursesTerminal::takeKey() {
  handleSignals();
  readInput();
  if (tooSmall())
    return {};  // held back until the screen can be seen again
  return decoder_.takeKey(Clock::now());
}

void NcursesTerminal::tone(double, double ticks) {
  // The menu click is far shorter than a tick; only tones that can be heard ring.
  if (ticks >= 1)
    bell();
}

void NcursesTerminal::bell() {
  if (curses_.active())
    beep();
}

}  // namespace qv
