// The cost of turning the grid into terminal output: NcursesTerminal::present writing to a
// file, for the screen changes a user meets (the grids are those the program shows before
// each key of a walk through the bundled data), a full change of every cell and no change.
// Every present is counted in bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/bundled_data.h"
#include "screen/text_console.h"
#include "session/session.h"
#include "shell/program.h"
#include "terminal/ncurses_terminal.h"

namespace qv::bench {
namespace {

// Hands the program one key each time it waits, after keeping the grid it shows: the walk of
// a user who reads every screen before pressing the next key.
class ReadingUserTerminal : public Terminal {
 public:
  explicit ReadingUserTerminal(std::deque<std::string> keys) : keys_(std::move(keys)) {}

  struct WalkEnded {};

  void present(const CellGrid& grid, CursorPosition) override { shown_ = grid; }
  bool waitForKey(std::chrono::milliseconds timeout) override {
    if (timeout.count() >= 0)
      return false;  // pauses run out
    if (keys_.empty())
      throw WalkEnded{};
    screens.push_back(shown_);
    released_ = keys_.front();
    keys_.pop_front();
    return true;
  }
  std::string takeKey() override { return std::exchange(released_, std::string()); }
  void tone(double, double) override {}
  void bell() override {}

  std::vector<CellGrid> screens;  // the grid on show at each wait, in order

 private:
  std::deque<std::string> keys_;
  std::string released_;
  CellGrid shown_{};
};

// The screens before each key: welcome, Main menu, the highlight moved, League menu, the
// first and second pages of the National League MVPs.
const std::vector<CellGrid>& walkScreens(const DataDirectory& data) {
  static const std::vector<CellGrid> screens = [&] {
    ReadingUserTerminal terminal(
        {" ", key::extended(key::kDown), "6", "A", key::extended(key::kPageDown)});
    TextConsole console(terminal);
    auto session = std::make_unique<Session>(console, data);
    try {
      runProgram(*session);
    } catch (const ReadingUserTerminal::WalkEnded&) {
    }
    terminal.screens.push_back(console.grid());
    return terminal.screens;
  }();
  return screens;
}

enum Screen { kWelcome, kMainMenu, kMainMenuMoved, kLeagueMenu, kListPage, kListNextPage };

// The real terminal over a file: what it writes is counted by the file's growth. LINES and
// COLUMNS give ncurses the 80x25 size a file cannot report.
class FileTerminal {
 public:
  FileTerminal() {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("LINES", "25", 1);
    ::setenv("COLUMNS", "80", 1);
    input_ = std::fopen("/dev/null", "r");
    output_ = std::tmpfile();
    if (input_ == nullptr || output_ == nullptr)
      throw std::runtime_error("no file to write to");
    terminal_ = std::make_unique<NcursesTerminal>(input_, output_);
  }
  ~FileTerminal() {
    terminal_.reset();
    std::fclose(output_);
    std::fclose(input_);
  }

  NcursesTerminal& terminal() { return *terminal_; }
  long written() const { return ::lseek(fileno(output_), 0, SEEK_CUR); }

 private:
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::unique_ptr<NcursesTerminal> terminal_;
};

// Presents `from` and `to` in turn: each iteration is one present of the change between them.
void presentAlternating(benchmark::State& state, const CellGrid& from, const CellGrid& to) {
  FileTerminal file;
  file.terminal().present(from, {});
  const long before = file.written();
  long presents = 0;
  for (auto _ : state) {
    file.terminal().present(presents % 2 == 0 ? to : from, {});
    ++presents;
  }
  state.counters["bytes"] =
      static_cast<double>(file.written() - before) / static_cast<double>(std::max(presents, 1L));
}

void presentWalkChange(benchmark::State& state, Screen from, Screen to) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  const std::vector<CellGrid>& screens = walkScreens(data);
  if (screens.size() <= static_cast<std::size_t>(to)) {
    state.SkipWithError("the walk did not reach this screen");
    return;
  }
  presentAlternating(state, screens[from], screens[to]);
}
BENCHMARK_CAPTURE(presentWalkChange, welcomeToMainMenu, kWelcome, kMainMenu);
BENCHMARK_CAPTURE(presentWalkChange, menuMove, kMainMenu, kMainMenuMoved);
BENCHMARK_CAPTURE(presentWalkChange, menuSwitch, kMainMenuMoved, kLeagueMenu);
BENCHMARK_CAPTURE(presentWalkChange, openList, kLeagueMenu, kListPage);
BENCHMARK_CAPTURE(presentWalkChange, pageDown, kListPage, kListNextPage);

CellGrid filledGrid(std::uint8_t code, std::uint8_t foreground, std::uint8_t background) {
  CellGrid grid;
  for (Cell& cell : grid.cells) cell = Cell{code, foreground, background, false};
  return grid;
}

void presentFullChange(benchmark::State& state) {
  presentAlternating(state, filledGrid('A', color::kBlack, color::kWhite),
                     filledGrid('B', color::kBrightWhite, color::kBlue));
}
BENCHMARK(presentFullChange);

void presentUnchanged(benchmark::State& state) {
  const CellGrid grid = filledGrid('A', color::kBlack, color::kWhite);
  presentAlternating(state, grid, grid);
}
BENCHMARK(presentUnchanged);

}  // namespace
}  // namespace qv::bench
