// The catalogue: every one of the twenty lists reads its own file under its own filter,
// with its title and column header to the character.
#include "viewers/list_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "session/session.h"
#include "support/screen_dump.h"
#include "viewers/viewer_fixtures.h"

namespace qv {
namespace {

using testing::awardRecordBytes;
using testing::blankPadded;
using testing::screenAtLastWait;
using testing::screenRow;
using testing::screenText;
using testing::TestSession;

const char* const kAwardFiles[] = {"X001.DAT", "X002.DAT", "X003.DAT", "X004.DAT",
                                   "X005.DAT", "X006.DAT", "X007.dat", "X010.DAT",
                                   "X012.dat", "X014.DAT", "X015.DAT"};

// Nine records in every file, one per league code and award code; the last name names
// the file and the first name "L", the league and the award code.
std::string recordsOfEveryLeagueAndAward(const std::string& fileName) {
  std::string bytes;
  for (char league : {'A', 'N', ' '}) {
    for (char award : {'I', 'H', 'B'}) {
      bytes += awardRecordBytes("1950", fileName, std::string("L") + league + award, league, "TEAM",
                                award, ".300");
    }
  }
  return bytes;
}

struct CatalogueCase {
  CatalogueList list;
  const char* fileName;
  const char* title;
  const char* header;
  std::size_t headerLength;
  const char* firstEntry;  // first name of the first entry shown
  int entries;
  std::array<int, 5> columns;  // where the five fields of an entry begin
};

constexpr const char* kH1 = "         YEAR            PLAYER                TEAM           AVERAGE";
constexpr const char* kH2 = "         YEAR            PLAYER                TEAM            ERA";
constexpr const char* kH3 = "         YEAR            PLAYER                TEAM         HOME RUNS";
constexpr const char* kH4 = "         YEAR            PLAYER                TEAM            RBI'S";
constexpr const char* kH5 = "         YEAR            PLAYER                TEAM          POSITION";
constexpr const char* kH6 = "                YEAR              PLAYER                 TEAM";
constexpr const char* kH7 = "         YEAR            PLAYER                LEAGUE          TEAM";
constexpr const char* kH8 = "                 INDUCTED                  PLAYER";
constexpr const char* kH9 = "                            PLAYER                 HOME RUNS";

constexpr std::array<int, 5> kStatistic{10, 21, 31, 48, 64};
constexpr std::array<int, 5> kAward{17, 30, 40, 58, 70};
constexpr std::array<int, 5> kWorldSeriesMvp{10, 21, 31, 50, 64};
constexpr std::array<int, 5> kHallOfFame{20, 38, 49, 62, 72};
constexpr std::array<int, 5> kCareer{10, 22, 32, 44, 55};

const CatalogueCase kCatalogueCases[] = {
    {CatalogueList::WorldSeriesMvps, "X012.dat",
     "* * * * W O R L D   S E R I E S   M V P ' S * * * *", kH7, 67, "LAI", 6, kWorldSeriesMvp},
    {CatalogueList::HallOfFame, "X007.dat",
     "* * * * H A L L   O F   F A M E   M E M B E R S * * * *", kH8, 49, "L I", 3, kHallOfFame},
    {CatalogueList::NationalMvp, "X004.DAT", "* * * M V P---N A T I O N A L  L E A G U E * * *",
     kH6, 61, "LNI", 3, kAward},
    {CatalogueList::NationalRookie, "X010.DAT", "* * * R O Y---N A T I O N A L  L E A G U E * * *",
     kH5, 69, "LNI", 3, kStatistic},
    {CatalogueList::NationalCyYoung, "X002.DAT", "* * * C Y----N A T I O N A L  L E A G U E * * *",
     kH6, 61, "LNI", 3, kAward},
    {CatalogueList::NationalBatting, "X003.DAT", "* * B A T T I N G   C H A M P I O N S---N L * *",
     kH1, 69, "LNI", 3, kStatistic},
    {CatalogueList::NationalRbi, "X005.DAT", "* * * * * R B I   L E A D E R S-----N L * * * * *",
     kH4, 68, "LNI", 3, kStatistic},
    {CatalogueList::NationalHomeRuns, "X001.DAT",
     "* * * H O M E   R U N   L E A D E R S---N L * * *", kH3, 69, "LNI", 3, kStatistic},
    {CatalogueList::NationalEra, "X014.DAT", "* * * E R A---N A T I O N A L  L E A G U E * * *",
     kH2, 66, "LNI", 3, kStatistic},
    {CatalogueList::AmericanMvp, "X004.DAT", "* * * M V P---A M E R I C A N  L E A G U E * * *",
     kH6, 61, "LAI", 3, kAward},
    {CatalogueList::AmericanRookie, "X010.DAT", "* * * R O Y---A M E R I C A N  L E A G U E * * *",
     kH5, 69, "LAI", 3, kStatistic},
    {CatalogueList::AmericanCyYoung, "X002.DAT", "* * * C Y----A M E R I C A N  L E A G U E * * *",
     kH6, 61, "LAI", 3, kAward},
    {CatalogueList::AmericanBatting, "X003.DAT", "* * B A T T I N G   C H A M P I O N S---A L * *",
     kH1, 69, "LAI", 3, kStatistic},
    {CatalogueList::AmericanRbi, "X005.DAT", "* * * * * R B I   L E A D E R S-----A L * * * * *",
     kH4, 68, "LAI", 3, kStatistic},
    {CatalogueList::AmericanHomeRuns, "X001.DAT",
     "* * * H O M E   R U N   L E A D E R S---A L * * *", kH3, 69, "LAI", 3, kStatistic},
    {CatalogueList::AmericanEra, "X014.DAT", "* * * E R A---A M E R I C A N  L E A G U E * * *",
     kH2, 66, "LAI", 3, kStatistic},
    {CatalogueList::CareerHomeRuns, "X006.DAT", " * * A L L   T I M E   H. R.   L E A D E R S * * ",
     kH9, 60, "L I", 3, kCareer},
    {CatalogueList::MostRbiPerYear, "X015.DAT", "* * * M O S T   R B I' s   P E R   Y E A R * * *",
     kH4, 68, "LAI", 3, kStatistic},
    {CatalogueList::MostHomeRunsPerYear, "X015.DAT",
     "* * * M O S T   H. R.' s   P E R   Y E A R * * *", kH3, 69, "LAH", 3, kStatistic},
    {CatalogueList::HighestAveragePerYear, "X015.DAT",
     "* * H I G H E S T   A V E.  P E R   Y E A R * *", kH1, 69, "LAB", 3, kStatistic},
};

TEST(ListCatalogue, EveryListShowsItsFileUnderItsFilter) {
  for (const CatalogueCase& c : kCatalogueCases) {
    SCOPED_TRACE(c.title);
    TestSession t;
    for (const char* file : kAwardFiles)
      t.directory.write(file, recordsOfEveryLeagueAndAward(file));
    const CellGrid screen = screenAtLastWait(t, [&] { showCatalogueList(t.session, c.list); });

    const std::string title = c.title;
    EXPECT_EQ(screenRow(screen, 1), blankPadded(std::string(16, ' ') + title, 80));
    const std::string headerRow = screenRow(screen, 3);
    EXPECT_EQ(headerRow, blankPadded(c.header, 80));
    EXPECT_EQ(headerRow.find_last_not_of(' ') + 1, c.headerLength) << "where the header ends";
    // Every field of the first entry at its full width from its own column.
    const bool worldSeriesMvp = c.list == CatalogueList::WorldSeriesMvps;
    const std::string fields[5] = {
        "1950", blankPadded(c.firstEntry, 10), blankPadded(c.fileName, 12),
        worldSeriesMvp ? blankPadded("A", 8) : blankPadded("TEAM", 8),
        worldSeriesMvp ? blankPadded("TEAM", 8) : blankPadded(".300", 5)};
    for (int field = 0; field < 5; ++field) {
      const std::string& expected = fields[field];
      EXPECT_EQ(screenText(screen, 5, c.columns[field], static_cast<int>(expected.size())),
                expected)
          << "field " << field + 1 << " of " << screenRow(screen, 5);
    }
    EXPECT_EQ(screenText(screen, 5 + c.entries, 33, 14), "End of Records");
  }
}

TEST(ListCatalogue, PutsTheListSpecBackAfterEachList) {
  for (const CatalogueCase& c : kCatalogueCases) {
    SCOPED_TRACE(c.title);
    TestSession t;
    t.directory.write(c.fileName, recordsOfEveryLeagueAndAward(c.fileName));
    t.terminal.queueKeys({std::string(1, key::kEsc)});
    showCatalogueList(t.session, c.list);
    EXPECT_EQ(t.session.listView.filterField, FilterField::League);
    EXPECT_EQ(t.session.listView.layout, ListLayout::Standard);
    EXPECT_EQ(t.session.listView.secondFilterLetter, "");
    EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
  }
}

}  // namespace
}  // namespace qv
