// The index scan: which entries a query prints, in index order, and the award texts.
#include "search/index_scan.h"

#include <gtest/gtest.h>

#include "screen/screen_layout.h"
#include "search/search_fixture.h"
#include "support/screen_dump.h"

namespace qv::testing {
namespace {

// Names that begin alike, a 12-letter name, and one entry in small letters.
const std::vector<MasterAward> kNameFixture = {
    {"1927", "RUTH", "BABE", "A", "YANKEES", "H", "1"},
    {"1949", "ROBINSON", "JACKIE", "N", "DODGERS", "M", "2"},
    {"1932", "FOXX", "JIMMIE", "A", "ATHLETIC", "M", "3"},
    {"1952", "ROBERTS", "ROBIN", "N", "PHILLIES", "E", "4"},
    {"1960", "RUTHERFORD", "JOHN", "N", "DODGERS", "R", "5"},
    {"1938", "FOXX", "JIMMIE", "A", "RED SOX", "M", "6"},
    {"1904", "HOLLINGSWORTH", "AL", "N", "PIRATES", "B", "7"},
    {"1935", "ruth", "BABE", "N", "BRAVES", "H", "8"},
    {"1960", "MARIS", "ROGER", "A", "YANKEES", "M", "9"},
};

enum class Fixture { Names, RecordsMissing };

struct ScanCase {
  const char* name;
  Fixture fixture;
  std::string query;
  std::vector<int> printed;  // entry numbers; 0 marks a line of blank cells
};

void install(TestSession& t, Fixture fixture) {
  if (fixture == Fixture::Names) {
    installMasterAwards(t, kNameFixture);
    return;
  }
  // Three index entries, but "X009.dat" holds only the first two records.
  installMasterAwards(t, {kNameFixture[0], kNameFixture[1]});
  addIndexEntry(t, "1932", "FOXX");
}

class ScanIndex : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanIndex, PrintsTheMatchingEntriesInIndexOrder) {
  const ScanCase& c = GetParam();
  TestSession t;
  install(t, c.fixture);
  runScan(t, c.query);
  const int printed = static_cast<int>(c.printed.size());
  EXPECT_EQ(t.session.search.matchCount, printed);
  EXPECT_EQ(t.session.search.linesOnPage, printed);
  EXPECT_EQ(shownEntryNumbers(t.console.grid(), printed), c.printed);
  for (int line = 0; line < printed; ++line) {
    if (c.printed[line] == 0) {
      EXPECT_EQ(screenRow(t.console.grid(), kListTopRow + line), std::string(80, ' '));
    }
  }
  EXPECT_EQ(screenRow(t.console.grid(), kListTopRow + printed), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Queries, ScanIndex,
    ::testing::Values(
        ScanCase{"WholeYear", Fixture::Names, "1960", {5, 9}},
        ScanCase{"YearOfThreeDigits", Fixture::Names, "193", {3, 6, 8}},
        ScanCase{"YearOfTwoDigits", Fixture::Names, "19", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ScanCase{"YearLongerThanItsField", Fixture::Names, "19600", {}},
        ScanCase{"BlankThenYearIsAName", Fixture::Names, " 1960", {}},
        ScanCase{"NamePrefix", Fixture::Names, "ROB", {2, 4}},
        ScanCase{"SmallLettersMatchCapitalsOnly", Fixture::Names, "ruth", {1, 5}},
        ScanCase{"WholeNameAndOneBlank", Fixture::Names, "RUTH ", {1}},
        ScanCase{"NameOfTwelveLetters", Fixture::Names, "HOLLINGSWORT", {7}},
        ScanCase{"NameLongerThanItsField", Fixture::Names, "HOLLINGSWORTH", {}},
        ScanCase{"NoSuchName", Fixture::Names, "ZZ", {}},
        ScanCase{"EmptyQueryListsEveryEntry", Fixture::Names, "", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ScanCase{"RecordPastTheEndPrintsBlankCells", Fixture::RecordsMissing, "", {1, 2, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ScanIndex, EmptyIndexPrintsNothing) {
  TestSession t;
  t.directory.write("X009.dat", std::string(41, ' '));
  runScan(t, "");
  EXPECT_EQ(t.session.search.matchCount, 0);
}

struct AwardTextCase {
  char code;
  std::string shown;
};

TEST(AwardText, NamesCapitalCodesOnlyAndShowsEveryOtherCodeAsItself) {
  const std::vector<AwardTextCase> cases = {
      {'A', "ALL TIME H.R.'s"},     {'W', "WORLD SERIES MVP"}, {'e', "e"}, {' ', " "}, {'X', "X"},
      {'\0', std::string(1, '\0')},
  };
  for (const AwardTextCase& c : cases) EXPECT_EQ(awardText(c.code), c.shown) << int(c.code);
}

}  // namespace
}  // namespace qv::testing
