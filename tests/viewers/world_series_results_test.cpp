// The World Series results: their screens, the loader's columns and its capacity.
#include "viewers/world_series_results.h"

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
using testing::pageDownKey;
using testing::screenAtLastWait;
using testing::screenText;
using testing::seriesEntries;
using testing::TestSession;

CellGrid resultsScreen(const std::string& fileText, std::initializer_list<std::string> keys = {}) {
  TestSession t;
  t.directory.write("X011.dat", fileText);
  t.terminal.queueKeys(keys);
  return screenAtLastWait(t, [&] { showWorldSeriesResults(t.session); });
}

TEST(WorldSeriesResults, Screens) {
  // The first entry's winner of 14 characters shows its first 12; its "4-0" of 3, with
  // blanks behind.
  const std::string entries =
      "1902,PHILADELPHIA A,ATHLETICS,\"LOSERS, INC\",CLUB,4-0,HIDDEN\r\n" + seriesEntries(18);
  expectScreen(resultsScreen(entries), "viewers_world_series_first_page");
  expectScreen(resultsScreen(entries, {pageDownKey()}), "viewers_world_series_second_page");
}

TEST(WorldSeriesResults, AnEmptyFileShowsTheMarkerOnRow5) {
  const CellGrid screen = resultsScreen("");
  EXPECT_EQ(screenText(screen, 5, 23, 34), "          End of Records          ");
  EXPECT_EQ(screenText(screen, 25, 1, 7), " Press ");
}

TEST(WorldSeriesResults, EighteenEntriesFillOnePageWithoutMarker) {
  TestSession t;
  t.directory.write("X011.dat", seriesEntries(18));
  t.terminal.queueKeys({pageDownKey()});
  const CellGrid screen = screenAtLastWait(t, [&] { showWorldSeriesResults(t.session); });
  EXPECT_EQ(t.terminal.sounds, std::vector<testing::Sound>{testing::errorTone()});
  EXPECT_EQ(screenText(screen, 22, 8, 4), "1920");
  for (int row = 5; row <= 24; ++row)
    EXPECT_EQ(screenText(screen, row, 33, 3), row <= 22 ? "CLU" : "   ");
}

TEST(WorldSeriesResults, HoldsThreeHundredEntriesAndPrintsTheBlankEntryPastTheTable) {
  TestSession t;
  t.directory.write("X011.dat", seriesEntries(300));
  for (int page = 1; page <= 16; ++page) t.terminal.queueKeys({pageDownKey()});
  const CellGrid lastPage = screenAtLastWait(t, [&] { showWorldSeriesResults(t.session); });
  EXPECT_EQ(t.session.awards.count, 300);
  EXPECT_EQ(screenText(lastPage, 5, 8, 4), "2191");
  EXPECT_EQ(screenText(lastPage, 16, 8, 4), "2202");
  EXPECT_EQ(screenText(lastPage, 17, 1, 80),
            std::string(22, ' ') + "          End of Records          " + std::string(24, ' '));
}

}  // namespace
}  // namespace qv
