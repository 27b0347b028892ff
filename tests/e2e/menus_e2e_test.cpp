// The menus in the real terminal: the bar moved with real cursor keys, a hot key typed in
// small letters, and a key the menu ignores.
#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "support/golden.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

constexpr std::string_view kContinuePrompt = "Press any key to continue.";
constexpr std::string_view kMainCaption = "M A I N   M E N U";
constexpr std::string_view kLeagueCaption = "NATIONAL LEAGUE";

// The highlight bar is the only white background of a menu panel.
bool highlighted(const ProgramRun& run, int row, int column) {
  return run.cell(row, column).background == 7;
}

void openMainMenu(ProgramRun& run) {
  ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
  run.type(" ");
  ASSERT_TRUE(run.waitForText(5, kMainCaption)) << run.screenText();
}

TEST(MenusE2e, CursorKeysMoveTheBarAcrossTheLeagueMenu) {
  SampleData data;
  ProgramRun run(data.arguments());
  openMainMenu(run);
  expectScreen(run.grid(), "menus_main_1");

  run.pressKey(VTERM_KEY_UP);  // wraps to Quit
  ASSERT_TRUE(run.waitUntil([&] { return highlighted(run, 21, 27); })) << run.screenText();
  expectScreen(run.grid(), "menus_main_8");
  run.pressKey(VTERM_KEY_UP);
  run.pressKey(VTERM_KEY_UP);
  run.pressKey(VTERM_KEY_ENTER);  // item 6 opens the League menu on item 9
  ASSERT_TRUE(run.waitForText(5, kLeagueCaption)) << run.screenText();
  run.settle();
  expectScreen(run.grid(), "menus_league_9");

  run.pressKey(VTERM_KEY_DOWN);
  run.pressKey(VTERM_KEY_DOWN);
  run.pressKey(VTERM_KEY_DOWN);
  run.pressKey(VTERM_KEY_RIGHT);  // item 12 across to 19
  ASSERT_TRUE(run.waitUntil([&] { return highlighted(run, 13, 41); })) << run.screenText();
  expectScreen(run.grid(), "menus_league_19");
  run.pressKey(VTERM_KEY_END);
  ASSERT_TRUE(run.waitUntil([&] { return highlighted(run, 21, 41); })) << run.screenText();
  expectScreen(run.grid(), "menus_league_23");
  run.pressKey(VTERM_KEY_HOME);
  ASSERT_TRUE(run.waitUntil([&] { return highlighted(run, 7, 14); })) << run.screenText();
  expectScreen(run.grid(), "menus_league_9");
  EXPECT_EQ(run.bells(), 0);  // the click is too short to ring
}

TEST(MenusE2e, HotKeyInSmallLettersOpensItsListAndEscBringsBackTheBar) {
  SampleData data;
  ProgramRun run(data.arguments());
  openMainMenu(run);
  run.type("6");
  ASSERT_TRUE(run.waitForText(5, kLeagueCaption)) << run.screenText();
  run.pressKey(VTERM_KEY_DOWN);
  run.pressKey(VTERM_KEY_DOWN);
  run.pressKey(VTERM_KEY_DOWN);
  ASSERT_TRUE(run.waitUntil([&] { return highlighted(run, 13, 14); })) << run.screenText();

  run.type("k");  // the American League Cy Young Award, from the bar on item 12
  ASSERT_TRUE(run.waitForText(1, "C Y----A M E R I C A N")) << run.screenText();
  run.pressKey(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(run.waitForText(5, kLeagueCaption)) << run.screenText();
  run.settle();
  EXPECT_TRUE(highlighted(run, 13, 14));
  EXPECT_FALSE(highlighted(run, 11, 41));
  EXPECT_EQ(run.bells(), 0);
}

TEST(MenusE2e, IgnoredKeysChangeNothingAndRingNoBell) {
  SampleData data;
  ProgramRun run(data.arguments());
  openMainMenu(run);
  run.settle();
  const CellGrid before = run.grid();
  const std::size_t written = run.output().size();

  run.type("9");
  run.type("q");
  run.pressKey(VTERM_KEY_PAGEUP);
  run.pressKey(VTERM_KEY_ESCAPE);
  run.settle();

  EXPECT_EQ(run.grid(), before);
  EXPECT_EQ(run.output().size(), written) << "the program wrote to the terminal";
  EXPECT_EQ(run.bells(), 0);
  run.type("8");  // the menu still answers
  EXPECT_TRUE(run.waitForText(10, "Are you sure you want to quit")) << run.screenText();
}

}  // namespace
}  // namespace qv::testing
