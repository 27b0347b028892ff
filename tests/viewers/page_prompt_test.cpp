// The page prompt: which keys it accepts or refuses where, the status row and the
// cleared scrolling area it leaves.
#include "viewers/page_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "support/screen_dump.h"
#include "viewers/viewer_fixtures.h"

namespace qv {
namespace {

using testing::errorTone;
using testing::ScriptEnded;
using testing::TestSession;

enum class Answer { Accepted, Tone, Ignored, Esc };

struct PromptCase {
  const char* what;
  int index;
  int count;
  int pageLines;
  bool leadersStep;
  std::string key;
  Answer answer;
  int newIndex;
};

const std::string kPgUp = key::extended(key::kPageUp);
const std::string kPgDn = key::extended(key::kPageDown);
const std::string kAltF2 = key::extended(105);
const std::string kAltF10 = key::extended(113);

const PromptCase kPromptCases[] = {
    {"PgUp on a full first page", 18, 40, 18, false, kPgUp, Answer::Tone, 18},
    {"PgUp on a short first page", 6, 5, 6, false, kPgUp, Answer::Tone, 6},
    {"PgUp on the second page of 19", 20, 19, 2, false, kPgUp, Answer::Accepted, 0},
    {"PgUp on a full second page", 36, 40, 18, false, kPgUp, Answer::Accepted, 0},
    {"PgUp on the third page", 54, 60, 18, false, kPgUp, Answer::Accepted, 18},
    {"PgUp on the leaders' first page", 13, 20, 13, true, kPgUp, Answer::Tone, 13},
    {"PgUp on a full leaders page", 26, 30, 13, true, kPgUp, Answer::Accepted, 0},
    {"PgUp on the leaders' second page of 14", 15, 14, 2, true, kPgUp, Answer::Accepted, 0},
    {"PgUp on the leaders' second page of 18", 19, 18, 6, true, kPgUp, Answer::Accepted, 0},
    {"PgUp on the leaders' third page", 39, 45, 13, true, kPgUp, Answer::Accepted, 13},
    {"PgDn with entries left", 18, 19, 18, false, kPgDn, Answer::Accepted, 18},
    {"PgDn on the last entry", 18, 18, 18, false, kPgDn, Answer::Tone, 18},
    {"PgDn past the last entry", 20, 19, 2, false, kPgDn, Answer::Tone, 20},
    {"PgDn on the leaders' first page", 13, 20, 13, true, kPgDn, Answer::Accepted, 13},
    {"Alt+F2 acts as PgUp", 36, 40, 18, false, kAltF2, Answer::Accepted, 0},
    {"Alt+F2 refused as PgUp", 18, 40, 18, false, kAltF2, Answer::Tone, 18},
    {"Alt+F10 acts as PgDn", 18, 19, 18, false, kAltF10, Answer::Accepted, 18},
    {"Alt+F10 refused as PgDn", 18, 18, 18, false, kAltF10, Answer::Tone, 18},
    {"Esc on the first page", 18, 40, 18, false, std::string(1, key::kEsc), Answer::Esc, 18},
    {"Esc past the last entry", 20, 19, 2, false, std::string(1, key::kEsc), Answer::Esc, 20},
    {"a letter", 36, 40, 18, false, "q", Answer::Ignored, 36},
    {"Enter", 36, 40, 18, false, "\r", Answer::Ignored, 36},
    {"Home", 36, 40, 18, false, key::extended(key::kHome), Answer::Ignored, 36},
    {"PgDn's scan code alone", 18, 19, 18, false, "Q", Answer::Ignored, 18},
};

TEST(PagePrompt, AnswersEachKeyByPosition) {
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    PagerState& pager = t.session.pager;
    pager = PagerState{c.index, c.count, c.pageLines, 23, c.leadersStep};
    t.terminal.queueKeys({c.key});
    const bool keepsWaiting = c.answer == Answer::Tone || c.answer == Answer::Ignored;
    if (keepsWaiting) {
      EXPECT_THROW(pagePrompt(t.session), ScriptEnded);
      EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::No);
      EXPECT_EQ(pager.pageLines, c.pageLines);
      EXPECT_EQ(pager.row, 23);
    } else {
      pagePrompt(t.session);
      EXPECT_EQ(t.session.state.returnToMenu,
                c.answer == Answer::Esc ? ReturnToMenu::Yes : ReturnToMenu::Ok);
      EXPECT_EQ(pager.pageLines, c.answer == Answer::Esc ? c.pageLines : 0);
      EXPECT_EQ(pager.row, c.answer == Answer::Esc ? 23 : 5);
      EXPECT_EQ(t.session.state.lastKey, c.key);
    }
    EXPECT_EQ(pager.index, c.newIndex);
    EXPECT_EQ(t.terminal.sounds, c.answer == Answer::Tone ? std::vector<testing::Sound>{errorTone()}
                                                          : std::vector<testing::Sound>{});
  }
}

TEST(PagePrompt, KeepsWaitingAfterARefusalWithoutRedrawing) {
  TestSession t;
  t.session.pager = PagerState{18, 18, 18, 23, false};
  t.terminal.queueKeys({kPgUp, kPgDn, "x", std::string(1, key::kEsc)});
  pagePrompt(t.session);
  EXPECT_EQ(t.terminal.sounds, (std::vector<testing::Sound>{errorTone(), errorTone()}));
  EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
  EXPECT_TRUE(t.terminal.waits().empty()) << "keys that wait are read without blocking";
}

TEST(PagePrompt, DrawsTheStatusRowAndLeavesTheScrollingAreaCleared) {
  TestSession t;
  t.console.setColors(color::kBlack, color::kWhite);
  t.console.clearScreen();
  t.console.moveCursor(1, 1);
  t.console.writeText("TITLE");
  for (int row = 5; row <= 24; ++row) {
    t.console.moveCursor(row, 1);
    t.console.writeText("ENTRY");
  }
  t.session.pager = PagerState{18, 30, 18, 23, false};
  t.terminal.queueKeys({std::string(1, key::kEsc)});
  pagePrompt(t.session);

  const CellGrid& grid = t.console.grid();
  EXPECT_EQ(testing::screenRow(grid, 1).substr(0, 5), "TITLE");
  for (int row = 5; row <= 24; ++row) {
    EXPECT_EQ(testing::screenRow(grid, row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(grid.at(row, 1).background, color::kWhite);
  }
  EXPECT_EQ(testing::screenRow(grid, 25),
            testing::blankPadded(" Press ESC for menu,  PgUp-PgDn to view records...", 80));
  EXPECT_EQ(grid.at(25, 2).foreground, color::kBrightWhite);
  EXPECT_EQ(grid.at(25, 8).foreground, color::kYellow);
  EXPECT_EQ(grid.at(25, 23).foreground, color::kYellow);
  EXPECT_EQ(grid.at(25, 80).background, color::kRed);
  EXPECT_EQ(t.console.scrollTop(), 5);
  EXPECT_EQ(t.console.scrollBottom(), 24);
  EXPECT_EQ(t.console.foreground(), color::kBlack);
  EXPECT_EQ(t.console.background(), color::kWhite);
}

TEST(EndMarker, StandsAtTheRowFromColumn23InBrightWhiteOnBlue) {
  TestSession t;
  t.session.pager.row = 9;
  drawEndMarker(t.session);
  const CellGrid& grid = t.console.grid();
  EXPECT_EQ(testing::screenText(grid, 9, 23, 34), "          End of Records          ");
  EXPECT_EQ(grid.at(9, 22).background, color::kBlack);
  EXPECT_EQ(grid.at(9, 23).background, color::kBlue);
  EXPECT_EQ(grid.at(9, 56).foreground, color::kBrightWhite);
  EXPECT_EQ(grid.at(9, 57).background, color::kBlack);
  EXPECT_EQ(t.console.cursor().row, 9);
  EXPECT_EQ(t.console.foreground(), color::kBlack);
  EXPECT_EQ(t.console.background(), color::kWhite);
}

}  // namespace
}  // namespace qv
