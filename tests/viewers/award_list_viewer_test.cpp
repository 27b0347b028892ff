// The award list viewer: whole screens of both layouts around the page boundary, the
// return to the menu, and lists that do not depend on the lists viewed before.
#include "viewers/award_list_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "support/golden.h"
#include "support/screen_dump.h"
#include "viewers/viewer_fixtures.h"
#include "viewers/viewers.h"

namespace qv {
namespace {

using testing::expectScreen;
using testing::numberedAwardRecords;
using testing::pageDownKey;
using testing::screenAtLastWait;
using testing::TestSession;

const std::string kEsc(1, key::kEsc);

// American League batting champions: X003.DAT under league letter "A".
CellGrid battingChampionsScreen(int entries, std::initializer_list<std::string> keys = {}) {
  TestSession t;
  t.directory.write("X003.DAT", numberedAwardRecords(entries, 'A') + numberedAwardRecords(2, 'N'));
  t.terminal.queueKeys(keys);
  return screenAtLastWait(t, [&] { showCatalogueList(t.session, CatalogueList::AmericanBatting); });
}

CellGrid worldSeriesMvpScreen(int entries) {
  TestSession t;
  std::string records = numberedAwardRecords(2, ' ', 'W');
  for (int k = 1; k <= entries; ++k) {
    records += numberedAwardRecords(k, k % 2 ? 'A' : 'N', 'W').substr(41 * (k - 1));
  }
  t.directory.write("X012.dat", records);
  return screenAtLastWait(t, [&] { showCatalogueList(t.session, CatalogueList::WorldSeriesMvps); });
}

TEST(AwardListViewer, StandardListScreens) {
  expectScreen(battingChampionsScreen(0), "viewers_standard_0");
  expectScreen(battingChampionsScreen(17), "viewers_standard_17");
  expectScreen(battingChampionsScreen(18), "viewers_standard_18");
  expectScreen(battingChampionsScreen(19), "viewers_standard_19_first_page");
  expectScreen(battingChampionsScreen(19, {pageDownKey()}), "viewers_standard_19_second_page");
}

TEST(AwardListViewer, WorldSeriesMvpScreens) {
  expectScreen(worldSeriesMvpScreen(0), "viewers_wsmvp_0");
  expectScreen(worldSeriesMvpScreen(17), "viewers_wsmvp_17");
  expectScreen(worldSeriesMvpScreen(18), "viewers_wsmvp_18");
}

TEST(AwardListViewer, PgUpOnTheLastPageShowsTheFirstPageAgain) {
  const CellGrid firstPage = battingChampionsScreen(19);
  const CellGrid again = battingChampionsScreen(19, {pageDownKey(), testing::pageUpKey()});
  EXPECT_EQ(testing::dumpScreen(again), testing::dumpScreen(firstPage));
}

// The World Series MVP list keeps "N" as its second letter only while it is shown.
TEST(AwardListViewer, BattingChampionsAreTheSameBeforeAndAfterTheWorldSeriesMvps) {
  TestSession t;
  t.directory.write("X003.DAT", numberedAwardRecords(2, 'A') + numberedAwardRecords(3, ' ') +
                                    numberedAwardRecords(1, 'A'));
  t.directory.write("X012.dat", numberedAwardRecords(2, 'A', 'W'));
  const auto battingChampions = [&] {
    t.session.state.lastKey = "L";  // the League menu's key of this list
    return screenAtLastWait(t,
                            [&] { showCatalogueList(t.session, CatalogueList::AmericanBatting); });
  };
  const CellGrid before = battingChampions();
  t.terminal.queueKeys({kEsc});
  showCatalogueList(t.session, CatalogueList::WorldSeriesMvps);
  EXPECT_EQ(t.session.listView.secondFilterLetter, "");
  EXPECT_EQ(t.session.listView.layout, ListLayout::Standard);
  const CellGrid after = battingChampions();

  EXPECT_EQ(testing::dumpScreen(after), testing::dumpScreen(before));
  EXPECT_EQ(testing::screenText(after, 8, 23, 34), "          End of Records          ")
      << "three entries of league A, none of the blank league";
}

}  // namespace
}  // namespace qv
