// The perfect games table: entries as they are read, the footnotes over whatever stands
// on their rows, the scrolling past the last row, and the one-key end prompt.
#include "viewers/perfect_games.h"

#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "support/golden.h"
#include "support/screen_dump.h"
#include "viewers/viewer_fixtures.h"
#include "viewers/viewer_text_files.h"

namespace qv {
namespace {

using testing::expectScreen;
using testing::perfectGames;
using testing::screenAtLastWait;
using testing::screenRow;
using testing::screenText;
using testing::TestSession;

CellGrid perfectGamesScreen(TestSession& t, const std::string& fileText) {
  t.directory.write("X013.dat", fileText);
  return screenAtLastWait(t, [&] { showPerfectGames(t.session); });
}

TEST(PerfectGames, Screens) {
  TestSession seven, eighteen, twentyTwo;
  // The fifth entry's clubs run past column 66 and push its score onto the next row.
  const std::string longClubs =
      perfectGames(4) + "1922,Robertson,Charlie,Chicago (A) vs Detroit (A) at Detroit,2-0,X\r\n" +
      "1956,Larsen,Don,New York (A) vs Brooklyn,\"2-0\",X\r\n" +
      "1959,Haddix,Harvey,Pittsburgh vs Milwaukee,0-1,X\r\n";
  expectScreen(perfectGamesScreen(seven, longClubs), "viewers_perfect_games_7");
  expectScreen(perfectGamesScreen(eighteen, perfectGames(18)), "viewers_perfect_games_18");
  // With the scrolling area of rows 1 to 24 that the console starts with, entries 20 to 22
  // each scroll it up one row, title bar and heads included.
  expectScreen(perfectGamesScreen(twentyTwo, perfectGames(22)), "viewers_perfect_games_22");
}

TEST(PerfectGames, AnEmptyFileShowsTheFrameOfTheTableOnly) {
  TestSession t;
  const CellGrid screen = perfectGamesScreen(t, "");
  for (int row = 5; row <= 20; ++row) EXPECT_EQ(screenRow(screen, row), std::string(80, ' '));
  EXPECT_EQ(screenText(screen, 21, 5, 27), "(a) Pitched in World Series");
  EXPECT_EQ(screenText(screen, 25, 1, 42), "End of records, press any key for the menu");
}

// Esc among the leaving keys of all the viewers: viewer_exits_test.cpp.
TEST(PerfectGames, AnyKeyReturnsToTheMenuWithoutAskingToQuit) {
  for (const std::string& key : {std::string("Q"), std::string("q")}) {
    TestSession t;
    t.directory.write("X013.dat", perfectGames(2));
    t.terminal.queueKeys({key});
    showPerfectGames(t.session);
    EXPECT_EQ(t.session.state.lastKey, "N");
    EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
    EXPECT_EQ(t.console.foreground(), color::kBrightWhite);
    EXPECT_EQ(t.console.background(), color::kRed);
  }
}

TEST(PerfectGames, AnExtendedKeyIsTakenWholeSoTheNextPromptGetsItsOwnKey) {
  TestSession t;
  t.directory.write("X013.dat", perfectGames(1));
  // Scan code 89 is "Y": left behind, it would answer the next yes-or-no question.
  t.terminal.queueKeys({key::extended(89), "n"});
  showPerfectGames(t.session);
  EXPECT_EQ(t.session.state.lastKey, "N");
  EXPECT_EQ(t.console.waitKey(), "n");
}

TEST(PerfectGames, AScanCodeLeftByAnEarlierPromptDoesNotDismissTheTableUnseen) {
  TestSession t;
  t.directory.write("X013.dat", perfectGames(1));
  t.terminal.queueKeys({testing::downKey()});
  t.console.waitKey();  // as the continue prompt reads it: the scan code stays behind
  const CellGrid shown = screenAtLastWait(t, [&] { showPerfectGames(t.session); });
  EXPECT_EQ(screenText(shown, 25, 1, 42), "End of records, press any key for the menu");
}

}  // namespace
}  // namespace qv
