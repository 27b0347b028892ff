// The all-time leaders text: pages of 13 lines, the marker below the last line, paging
// back from a short last page, and the capacity of the table.
#include "viewers/all_time_leaders.h"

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
using testing::leaderText;
using testing::pageDownKey;
using testing::pageUpKey;
using testing::screenAtLastWait;
using testing::screenRow;
using testing::screenText;
using testing::TestSession;

const std::string kMarker = "          End of Records          ";

CellGrid leadersScreen(TestSession& t, int lines, std::initializer_list<std::string> keys = {}) {
  t.directory.write("X008.dat", leaderText(lines));
  t.terminal.queueKeys(keys);
  return screenAtLastWait(t, [&] { showAllTimeLeaders(t.session); });
}

TEST(AllTimeLeaders, Screens) {
  TestSession twelve, thirteen, twenty;
  expectScreen(leadersScreen(twelve, 12), "viewers_leaders_12");
  expectScreen(leadersScreen(thirteen, 13), "viewers_leaders_13");
  expectScreen(leadersScreen(twenty, 20, {pageDownKey()}), "viewers_leaders_20_second_page");
  EXPECT_EQ(twenty.session.pager.index, 21);
  EXPECT_EQ(twenty.session.pager.pageLines, 8);
}

TEST(AllTimeLeaders, ThirteenLinesRefusePgUpAndPgDn) {
  TestSession t;
  leadersScreen(t, 13, {pageUpKey(), pageDownKey()});
  EXPECT_EQ(t.terminal.sounds,
            (std::vector<testing::Sound>{testing::errorTone(), testing::errorTone()}));
  EXPECT_EQ(t.session.pager.index, 13);
}

// A second page of 1 to 5 lines pages back to the first page like a full one.
TEST(AllTimeLeaders, PgUpFromAShortLastPageShowsTheFirstPage) {
  for (int lines : {14, 16, 18, 20}) {
    SCOPED_TRACE(lines);
    TestSession first, back;
    const CellGrid firstPage = leadersScreen(first, lines);
    const CellGrid again = leadersScreen(back, lines, {pageDownKey(), pageUpKey()});
    EXPECT_TRUE(back.terminal.sounds.empty());
    EXPECT_EQ(testing::dumpScreen(again), testing::dumpScreen(firstPage));
  }
}

TEST(AllTimeLeaders, AnEmptyTextShowsABlankLineAndNoMarker) {
  TestSession t;
  const CellGrid screen = leadersScreen(t, 0);
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(screenRow(screen, row), std::string(80, ' '));
  EXPECT_EQ(screenText(screen, 25, 1, 7), " Press ");
}

TEST(AllTimeLeaders, ShowsTheFirst78CharactersOfALine) {
  TestSession t;
  const std::string line = std::string(77, 'x') + "YZ";
  t.directory.write("X008.dat", line + "\r\n");
  const CellGrid screen = screenAtLastWait(t, [&] { showAllTimeLeaders(t.session); });
  EXPECT_EQ(screenText(screen, 5, 2, 79), line.substr(0, 78) + " ");
  EXPECT_EQ(screenText(screen, 5, 1, 1), " ");
}

TEST(AllTimeLeaders, HoldsFiftyLines) {
  TestSession t;
  const CellGrid lastPage = leadersScreen(t, 50, {pageDownKey(), pageDownKey(), pageDownKey()});
  EXPECT_EQ(screenText(lastPage, 15, 4, 3), "50.");
  EXPECT_EQ(screenText(lastPage, 16, 23, 34), kMarker);
  EXPECT_EQ(screenRow(lastPage, 17), std::string(80, ' ')) << "line 51 lies past the table";
}

}  // namespace
}  // namespace qv
