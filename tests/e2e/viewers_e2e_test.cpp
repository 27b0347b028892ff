// The viewers in the real terminal: opened from each menu, paged with the real PgDn and
// PgUp keys, a refused key ringing, Esc back to the menu with the right item highlighted.
#include <gtest/gtest.h>

#include <string>

#include "e2e/program_run.h"
#include "support/award_records.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

constexpr std::string_view kContinuePrompt = "Press any key to continue.";
constexpr std::string_view kPagePrompt = " Press ESC for menu,  PgUp-PgDn to view records...";
constexpr std::string_view kMarker = "End of Records";

std::string twoDigits(int k) {
  return std::to_string(k / 10) + std::to_string(k % 10);
}

// "X011.dat" of 19 series, one more than a page: Winner01 to Winner19.
std::string nineteenWorldSeries() {
  std::string results;
  for (int k = 1; k <= 19; ++k) {
    results += std::to_string(1902 + k) + ",Winner" + twoDigits(k) + ",Club,Loser,Club,4-1,\r\n";
  }
  return results;
}

// A program run past the welcome screen, with the Main menu on screen.
struct ViewerRun {
  explicit ViewerRun(const SampleData& data) : run(data.arguments()) {
    EXPECT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
    run.type(" ");
    EXPECT_TRUE(run.waitForText(5, "M A I N   M E N U")) << run.screenText();
  }

  // Sends a key and waits until the program has drawn what it answers.
  void press(VTermKey key) {
    run.pressKey(key);
    run.settle();
  }
  void type(std::string_view keys) {
    run.type(keys);
    run.settle();
  }

  // The menu item whose label begins at (row, column) carries the highlight bar: its
  // caption part red on white.
  bool highlighted(int row, int column) const {
    const TerminalCell caption = run.cell(row, column + 4);
    return caption.background == 7 && caption.foreground == 4;
  }

  ProgramRun run;
};

TEST(ViewersE2e, WorldSeriesResultsPageBothWaysAndReturnToTheMainMenu) {
  SampleData data;
  data.write("X011.dat", nineteenWorldSeries());
  ViewerRun v(data);

  v.press(VTERM_KEY_DOWN);  // the bar on item 2; the hot key "1" remembers nothing
  v.type("1");
  ASSERT_TRUE(v.run.waitForText(25, kPagePrompt)) << v.run.screenText();
  EXPECT_EQ(v.run.text(5, 21, 8), "Winner01");
  EXPECT_EQ(v.run.text(22, 21, 8), "Winner18");

  v.press(VTERM_KEY_PAGEDOWN);
  EXPECT_EQ(v.run.text(5, 21, 8), "Winner19") << v.run.screenText();
  EXPECT_EQ(v.run.text(6, 33, 14), kMarker);
  EXPECT_EQ(v.run.cell(6, 33).background, 1);

  const int bellsBefore = v.run.bells();
  v.press(VTERM_KEY_PAGEDOWN);
  EXPECT_EQ(v.run.bells(), bellsBefore + 1) << "PgDn past the last entry is refused";

  v.press(VTERM_KEY_PAGEUP);
  EXPECT_EQ(v.run.text(5, 21, 8), "Winner01") << v.run.screenText();
  EXPECT_EQ(v.run.bells(), bellsBefore + 1);

  v.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(v.run.waitForText(5, "M A I N   M E N U")) << v.run.screenText();
  EXPECT_TRUE(v.highlighted(7, 27)) << "item 1 stays remembered";
  EXPECT_FALSE(v.highlighted(9, 27));
}

TEST(ViewersE2e, LeagueListRefusesPgUpOnItsFirstPageAndReturnsToTheItemUnderTheBar) {
  SampleData data;
  std::string cyYoung;
  for (int k = 1; k <= 20; ++k) {
    cyYoung += awardRecord(std::to_string(1930 + k), "Pitcher" + twoDigits(k), "First", 'A', "Club",
                           'C', "20-5");
  }
  data.write("X002.DAT", cyYoung);
  ViewerRun v(data);

  v.type("6");
  ASSERT_TRUE(v.run.waitForText(5, "NATIONAL LEAGUE")) << v.run.screenText();
  for (int k = 0; k < 3; ++k) v.press(VTERM_KEY_DOWN);  // the bar on item 12
  v.type("k");                                          // American League Cy Young Award
  ASSERT_TRUE(v.run.waitForText(1, "C Y----A M E R I C A N")) << v.run.screenText();
  ASSERT_TRUE(v.run.waitForText(25, kPagePrompt)) << v.run.screenText();
  EXPECT_EQ(v.run.text(5, 40, 9), "Pitcher01");

  const int bellsBefore = v.run.bells();
  v.press(VTERM_KEY_PAGEUP);
  EXPECT_EQ(v.run.bells(), bellsBefore + 1) << "PgUp on the first page is refused";
  EXPECT_EQ(v.run.text(5, 40, 9), "Pitcher01");

  v.press(VTERM_KEY_PAGEDOWN);
  EXPECT_EQ(v.run.text(5, 40, 9), "Pitcher19") << v.run.screenText();
  EXPECT_EQ(v.run.text(7, 33, 14), kMarker);

  v.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(v.run.waitForText(5, "NATIONAL LEAGUE")) << v.run.screenText();
  EXPECT_TRUE(v.highlighted(13, 14)) << "item 12, not the item of the letter K";
  EXPECT_FALSE(v.highlighted(11, 41));
}

TEST(ViewersE2e, LeadersTextPagesBackFromAShortLastPage) {
  SampleData data;
  std::string lines;
  for (int k = 1; k <= 16; ++k) lines += "\"  Leader line " + twoDigits(k) + "\"\r\n";
  data.write("X008.dat", lines);
  ViewerRun v(data);

  v.type("3");
  ASSERT_TRUE(v.run.waitForText(5, "L E A G U E   L E A D E R S")) << v.run.screenText();
  v.press(VTERM_KEY_ENTER);  // item 24, the all-time leaders
  ASSERT_TRUE(v.run.waitForText(25, kPagePrompt)) << v.run.screenText();
  EXPECT_EQ(v.run.text(17, 4, 14), "Leader line 13");

  v.press(VTERM_KEY_PAGEDOWN);
  EXPECT_EQ(v.run.text(5, 4, 14), "Leader line 14") << v.run.screenText();
  EXPECT_EQ(v.run.text(8, 33, 14), kMarker);

  const int bellsBefore = v.run.bells();
  v.press(VTERM_KEY_PAGEUP);
  EXPECT_EQ(v.run.bells(), bellsBefore) << "the second page of 4 lines pages back";
  EXPECT_EQ(v.run.text(5, 4, 14), "Leader line 01") << v.run.screenText();

  v.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(v.run.waitForText(5, "L E A G U E   L E A D E R S")) << v.run.screenText();
  EXPECT_TRUE(v.highlighted(7, 27)) << "Enter remembered item 24";
}

TEST(ViewersE2e, PerfectGamesReturnToTheMainMenuOnAnyKeyEvenQ) {
  SampleData data;
  ViewerRun v(data);

  v.type("4");
  ASSERT_TRUE(v.run.waitForText(25, "End of records, press any key for the menu"))
      << v.run.screenText();
  EXPECT_EQ(v.run.text(5, 11, 4), "1904");
  EXPECT_EQ(v.run.text(21, 5, 27), "(a) Pitched in World Series");

  v.type("q");
  ASSERT_TRUE(v.run.waitForText(5, "M A I N   M E N U")) << v.run.screenText();
  EXPECT_EQ(v.run.rowText(10).find("Are you sure"), std::string::npos);
  EXPECT_TRUE(v.highlighted(7, 27));
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

// A key's scan code is compared after the page prompt turns small letters into capitals,
// so Alt+F2 (105, "i") pages back like PgUp (73, "I") and Alt+F10 (113, "q") on like PgDn.
TEST(ViewersE2e, AltF2AndAltF10PageLikePgUpAndPgDn) {
  SampleData data;
  data.write("X011.dat", nineteenWorldSeries());
  ViewerRun v(data);
  v.type("1");
  ASSERT_TRUE(v.run.waitForText(25, kPagePrompt)) << v.run.screenText();

  v.run.pressKey(static_cast<VTermKey>(VTERM_KEY_FUNCTION(10)), VTERM_MOD_ALT);
  v.run.settle();
  EXPECT_EQ(v.run.text(5, 21, 8), "Winner19") << v.run.screenText();
  v.run.pressKey(static_cast<VTermKey>(VTERM_KEY_FUNCTION(2)), VTERM_MOD_ALT);
  v.run.settle();
  EXPECT_EQ(v.run.text(5, 21, 8), "Winner01") << v.run.screenText();
  EXPECT_EQ(v.run.bells(), 0);
}

}  // namespace
}  // namespace qv::testing
