// The window's size in the real program: keys at the size message, the request that asks a
// small window to grow, and the real size over LINES and COLUMNS.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "e2e/program_run.h"
#include "e2e/robustness_steps.h"
#include "support/golden.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

constexpr std::string_view kWhatToDo = "enlarge the window to 80 x 25, or press Ctrl-C to quit.";

struct KeysWhileHidden {
  const char* name;
  int startRows;                             // 24: the size message comes first
  std::function<bool(ProgramRun&)> goThere;  // then the window shrinks to 20 x 60
  std::function<void(ProgramRun&)> keys;
};

const KeysWhileHidden kKeysWhileHidden[] = {
    {"Space, 8, Y from the start in 80 x 24", 24, nullptr,
     [](ProgramRun& run) { run.type(" 8Y"); }},
    {"8, Y at the Main menu", 25, [](ProgramRun& run) { return goTo(run, Place::Menu); },
     [](ProgramRun& run) { run.type("8y"); }},
    {"TH and Enter at the search prompt", 25,
     [](ProgramRun& run) { return goTo(run, Place::SearchPrompt); },
     [](ProgramRun& run) {
       run.type("TH");
       run.pressKey(VTERM_KEY_ENTER);
     }},
    {"cursor keys and Esc in a list", 25, [](ProgramRun& run) { return goTo(run, Place::List); },
     [](ProgramRun& run) {
       run.pressKey(VTERM_KEY_PAGEDOWN);
       run.pressKey(VTERM_KEY_ESCAPE);
     }},
};

TEST(WindowSizeE2e, KeysAtTheSizeMessageAreDroppedAndTheScreenComesBackAsItWas) {
  for (const KeysWhileHidden& test : kKeysWhileHidden) {
    SCOPED_TRACE(test.name);
    SampleData data;
    RunOptions options;
    options.rows = test.startRows;
    ProgramRun run(data.arguments(), options);
    CellGrid before;
    if (test.goThere) {
      ASSERT_TRUE(test.goThere(run)) << run.screenText();
      run.settle();
      before = run.grid();
      run.resize(20, 60);
    }
    const int rows = test.goThere ? 20 : 24;
    const int columns = test.goThere ? 60 : 80;
    ASSERT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, rows, columns); }))
        << run.screenText();
    EXPECT_NE(run.screenText().find(kWhatToDo), std::string::npos) << run.screenText();
    test.keys(run);
    run.settle();
    run.resize(25, 80);
    if (test.goThere) {
      EXPECT_TRUE(run.waitUntil([&] { return run.grid() == before; })) << run.screenText();
    } else {
      ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
      expectScreen(run.grid(), "shell_welcome_continue");
    }
    EXPECT_EQ(run.exitStatus(), std::nullopt) << "a key typed at the size message acted";
    EXPECT_EQ(run.bells(), 0);
    run.pressCtrl('c');
    EXPECT_EQ(run.waitForExit(), 130);
  }
}

TEST(WindowSizeE2e, CtrlCAtTheSizeMessageEndsTheProgram) {
  SampleData data;
  RunOptions options;
  options.rows = 24;
  ProgramRun run(data.arguments(), options);
  ASSERT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, 24, 80); })) << run.screenText();
  run.pressCtrl('c');
  EXPECT_EQ(run.waitForExit(), 130);
  expectTerminalRestored(run);
}

// The size message stands in the middle of the window, each line centred, wrapped at word
// ends where the window is narrow, and nothing else shows.
TEST(WindowSizeE2e, TheSizeMessageStandsInTheMiddleOfTheWindow) {
  struct Case {
    int rows;
    int columns;
    int topRow;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {24,
       80,
       11,
       {"The screen needs 80 x 25;", "this terminal is 80 x 24;", std::string(kWhatToDo)}},
      {10,
       30,
       4,
       {"The screen needs 80 x 25;", "this terminal is 30 x 10;", "enlarge the window to 80 x 25,",
        "or press Ctrl-C to quit."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    SampleData data;
    RunOptions options;
    options.rows = c.rows;
    options.columns = c.columns;
    ProgramRun run(data.arguments(), options);
    ASSERT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, c.rows, c.columns); }))
        << run.screenText();
    run.settle();
    for (int row = 1; row <= c.rows; ++row) {
      std::string expected(static_cast<std::size_t>(c.columns), ' ');
      const auto line = static_cast<std::size_t>(row - c.topRow);
      if (row >= c.topRow && line < c.lines.size()) {
        const std::string& text = c.lines[line];
        expected.replace((expected.size() - text.size()) / 2, text.size(), text);
      }
      EXPECT_EQ(run.rowText(row), expected) << "row " << row;
    }
    run.pressCtrl('c');
    EXPECT_EQ(run.waitForExit(), 130);
  }
}

std::string sizeRequest(int rows, int columns) {
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

// Every window-size request in `output`, in order.
std::vector<std::string> sizeRequestsIn(const std::string& output) {
  return matchesIn(output, std::regex("\x1b\\[8;[0-9]+;[0-9]+t"));
}

struct SizeRequestCase {
  const char* name;
  int rows;
  int columns;
  std::string term;
  std::vector<std::string> environment;
  std::string request;  // "" for none
  std::string askedBack;
};

TEST(WindowSizeE2e, ASmallWindowIsAskedOnceToGrowAndForItsOldSizeAtTheEnd) {
  const SizeRequestCase cases[] = {
      {"80 x 24", 24, 80, "xterm-256color", {}, sizeRequest(25, 80), sizeRequest(24, 80)},
      {"70 x 30", 30, 70, "xterm-256color", {}, sizeRequest(30, 80), sizeRequest(30, 70)},
      {"100 x 20", 20, 100, "xterm-256color", {}, sizeRequest(25, 100), sizeRequest(20, 100)},
      {"80 x 25", 25, 80, "xterm-256color", {}, "", ""},
      {"inside tmux", 24, 80, "xterm-256color", {"TMUX=/tmp/tmux-0/default,1,0"}, "", ""},
      {"inside screen", 24, 80, "xterm-256color", {"STY=1.pts-0.host"}, "", ""},
      {"TERM=screen-256color", 24, 80, "screen-256color", {}, "", ""},
      {"TERM=tmux-256color", 24, 80, "tmux-256color", {}, "", ""},
  };
  for (const SizeRequestCase& test : cases) {
    SCOPED_TRACE(test.name);
    SampleData data;
    RunOptions options;
    options.rows = test.rows;
    options.columns = test.columns;
    options.term = test.term;
    options.environment = test.environment;
    ProgramRun run(data.arguments(), options);
    ASSERT_TRUE(run.waitUntil([&] {
      return showsSizeMessage(run, test.rows, test.columns) ||
             run.rowText(25).find(kContinuePrompt) != std::string::npos;
    })) << run.screenText();
    run.sendSignal(SIGTERM);
    EXPECT_EQ(run.waitForExit(), 143);
    const std::vector<std::string> expected =
        test.request.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{test.request, test.askedBack};
    EXPECT_EQ(sizeRequestsIn(run.output()), expected);
    if (!test.request.empty()) {
      EXPECT_TRUE(run.output().ends_with(test.askedBack))
          << "the old size is asked back last, with the terminal restored";
    }
  }
}

TEST(WindowSizeE2e, AWindowThatGrowsOnRequestShowsTheScreenAndShrinksBackAtTheEnd) {
  SampleData data;
  RunOptions options;
  options.rows = 24;
  ProgramRun run(data.arguments(), options);
  ASSERT_TRUE(
      run.waitUntil([&] { return run.output().find(sizeRequest(25, 80)) != std::string::npos; }));
  run.resize(25, 80);  // as a terminal that obeys the request does
  ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
  expectScreen(run.grid(), "shell_welcome_continue");
  ASSERT_TRUE(goTo(run, Place::Farewell)) << run.screenText();
  run.type(" ");
  EXPECT_EQ(run.waitForExit(), 0);
  EXPECT_EQ(sizeRequestsIn(run.output()),
            (std::vector<std::string>{sizeRequest(25, 80), sizeRequest(24, 80)}));
  EXPECT_TRUE(run.output().ends_with(sizeRequest(24, 80)));
  expectTerminalRestored(run);
}

TEST(WindowSizeE2e, TheRealSizeWinsOverLinesAndColumns) {
  SampleData data;
  {
    RunOptions options;
    options.environment = {"LINES=24"};
    ProgramRun run(data.arguments(), options);
    ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
    expectScreen(run.grid(), "shell_welcome_continue");
  }
  {
    RunOptions options;
    options.rows = 10;
    options.columns = 40;
    options.environment = {"LINES=25", "COLUMNS=80"};
    ProgramRun run(data.arguments(), options);
    EXPECT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, 10, 40); })) << run.screenText();
  }
}

}  // namespace
}  // namespace qv::testing
