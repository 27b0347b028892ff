// Where the real program stands its 80x25 screen: in the middle of a larger terminal, the
// surround in the terminal's own default colours, moved at every resize; the cursor and the
// refresh by difference follow it there.
#include <gtest/gtest.h>

#include <string>

#include "e2e/program_run.h"
#include "e2e/robustness_steps.h"
#include "support/golden.h"
#include "support/pty/process_status.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

// A terminal's size and the terminal cell (from 1) where the screen's top-left cell stands.
struct ScreenPlaceCase {
  int rows;
  int columns;
  int top;
  int left;
};

std::string nameOf(const ScreenPlaceCase& place) {
  return std::to_string(place.columns) + " x " + std::to_string(place.rows);
}

// Every cell outside the screen's 80 x 25 at `top`, `left` is a blank in the terminal's
// default colours: never painted in the screen's black.
void expectPlainSurround(const ProgramRun& run, int top, int left) {
  for (int row = 1; row <= run.rows(); ++row) {
    for (int column = 1; column <= run.columns(); ++column) {
      if (row >= top && row < top + 25 && column >= left && column < left + 80)
        continue;
      const TerminalCell cell = run.cell(row, column);
      ASSERT_EQ(cell.glyph, " ") << row << "," << column;
      ASSERT_EQ(cell.foreground, -1) << row << "," << column;
      ASSERT_EQ(cell.background, -1) << row << "," << column;
      ASSERT_FALSE(cell.reverse) << row << "," << column;
    }
  }
}

// The Main menu shown at the place, cell for cell as the golden screen, on a plain surround.
bool showsMainMenuAt(const ProgramRun& run, const ScreenPlaceCase& place) {
  return run.rows() == place.rows && run.columns() == place.columns &&
         run.text(place.top + 4, place.left, 80).find(kMainCaption) != std::string::npos;
}

RunOptions sizeOf(const ScreenPlaceCase& place) {
  RunOptions options;
  options.rows = place.rows;
  options.columns = place.columns;
  return options;
}

// A run on a terminal of the place's size, brought to the Main menu at that place.
struct MainMenuRun {
  explicit MainMenuRun(const ScreenPlaceCase& place) : run(data.arguments(), sizeOf(place)) {
    if (!run.waitForText(place.top + 24, kContinuePrompt))
      return;
    run.type(" ");
    atTheMenu = run.waitUntil([&] { return showsMainMenuAt(run, place); });
  }

  SampleData data;
  ProgramRun run;
  bool atTheMenu = false;
};

TEST(ScreenPlaceE2e, ALargerTerminalShowsTheScreenInTheMiddleOnItsOwnColours) {
  const ScreenPlaceCase places[] = {
      {40, 120, 8, 21}, {60, 200, 18, 61}, {41, 121, 9, 21},
      {25, 100, 1, 11}, {30, 80, 3, 1},    {25, 80, 1, 1},
  };
  for (const ScreenPlaceCase& place : places) {
    SCOPED_TRACE(nameOf(place));
    MainMenuRun started(place);
    ProgramRun& run = started.run;
    ASSERT_TRUE(started.atTheMenu) << run.screenText();
    expectScreen(run.gridAt(place.top, place.left), "menus_main_1");
    expectPlainSurround(run, place.top, place.left);
    run.sendSignal(SIGTERM);
    EXPECT_EQ(run.waitForExit(), 143);
    expectTerminalRestored(run);
  }
}

TEST(ScreenPlaceE2e, AResizeRedrawsTheScreenAtItsNewPlaceAndClearsTheSurround) {
  SampleData data;
  ProgramRun run(data.arguments());
  ASSERT_TRUE(goTo(run, Place::Menu)) << run.screenText();
  for (const ScreenPlaceCase& place :
       {ScreenPlaceCase{30, 100, 3, 11}, {25, 80, 1, 1}, {40, 120, 8, 21}, {30, 100, 3, 11}}) {
    SCOPED_TRACE(nameOf(place));
    const long long writesBefore = pty::writeCalls(run.pid());
    run.resize(place.rows, place.columns);
    ASSERT_TRUE(run.waitUntil([&] { return showsMainMenuAt(run, place); })) << run.screenText();
    expectScreen(run.gridAt(place.top, place.left), "menus_main_1");
    expectPlainSurround(run, place.top, place.left);
    // The redraw in one write, two when it fills ncurses' buffer (about a byte a cell), and
    // the signal handler's byte on its pipe.
    if (writesBefore >= 0) {
      EXPECT_LE(pty::writeCalls(run.pid()) - writesBefore, 3);
    }
  }
}

// The bytes and writes of one menu move (Down) at the Main menu, on a terminal of the
// place's size.
struct MenuMove {
  std::size_t bytes = 0;
  long long writes = 0;
};

MenuMove menuMoveAt(const ScreenPlaceCase& place) {
  MainMenuRun started(place);
  ProgramRun& run = started.run;
  if (!started.atTheMenu)
    return {};
  const std::size_t bytesBefore = run.output().size();
  const long long writesBefore = pty::writeCalls(run.pid());
  run.pressKey(VTERM_KEY_DOWN);
  // The bar on item 2, two rows below item 1, in the screen's column 31.
  if (!run.waitUntil([&] { return run.cell(place.top + 8, place.left + 30).background == 7; }))
    return {};
  return {run.output().size() - bytesBefore, pty::writeCalls(run.pid()) - writesBefore};
}

TEST(ScreenPlaceE2e, AMenuMoveInTheMiddleWritesOneRefreshOfAboutTheSameBytes) {
  const MenuMove atTopLeft = menuMoveAt({25, 80, 1, 1});
  const MenuMove centred = menuMoveAt({40, 120, 8, 21});
  ASSERT_GT(atTopLeft.bytes, 0u);
  ASSERT_GT(centred.bytes, 0u);
  // Only the cursor addresses differ, by a digit or two each.
  EXPECT_LE(centred.bytes, atTopLeft.bytes + 16) << atTopLeft.bytes << " at 80 x 25";
  EXPECT_GE(centred.bytes + 16, atTopLeft.bytes) << atTopLeft.bytes << " at 80 x 25";
  if (atTopLeft.writes >= 0) {
    EXPECT_EQ(atTopLeft.writes, 1);
    EXPECT_EQ(centred.writes, 1);
  }
}

TEST(ScreenPlaceE2e, TheCursorStandsOnTheScreensCellInTheMiddle) {
  for (const ScreenPlaceCase& place : {ScreenPlaceCase{25, 80, 1, 1}, {40, 120, 8, 21}}) {
    SCOPED_TRACE(nameOf(place));
    MainMenuRun started(place);
    ProgramRun& run = started.run;
    ASSERT_TRUE(started.atTheMenu) << run.screenText();
    run.type("7");
    ASSERT_TRUE(run.waitForText(place.top + 18, "Enter last name or year:")) << run.screenText();
    run.type("RU");
    ASSERT_TRUE(run.waitForText(place.top + 18, "Enter last name or year: RU"));
    // The query's next character goes to the screen's row 19, column 45.
    EXPECT_EQ(run.cursorPosition(), std::make_pair(place.top + 18, place.left + 44));
  }
}

TEST(ScreenPlaceE2e, TheLineDrawingSetStandsInTheMiddleToo) {
  SampleData data;
  RunOptions options;
  options.rows = 40;
  options.columns = 120;
  options.locale = "C";
  ProgramRun run(data.arguments(), options);
  ASSERT_TRUE(run.waitForText(32, kContinuePrompt)) << run.screenText();
  run.settle();
  EXPECT_EQ(run.cell(12, 40).glyph, "┌");
  EXPECT_EQ(run.cell(12, 60).glyph, "─");
  EXPECT_EQ(run.cell(17, 40).glyph, "│");
  EXPECT_EQ(run.cell(25, 81).glyph, "┘");
  expectPlainSurround(run, 8, 21);
}

}  // namespace
}  // namespace qv::testing
