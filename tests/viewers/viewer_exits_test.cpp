// The two ways out of the viewers: Esc back to the menu, with the list area cleared, the
// whole screen the scrolling area again and each viewer's table as it must be left; and
// the damaged or missing files of the text viewers, each a data-file failure.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "screen/screen_layout.h"
#include "session/session.h"
#include "support/failed_file.h"
#include "support/screen_dump.h"
#include "viewers/viewer_fixtures.h"
#include "viewers/viewer_text_files.h"
#include "viewers/viewers.h"

namespace qv::testing {
namespace {

const std::string kEsc(1, key::kEsc);

bool holdsNothing(const AwardList& list) {
  for (const AwardRow& row : list.rows) {
    for (std::string_view field :
         {fixedView(row.year), fixedView(row.lastName), fixedView(row.firstName),
          fixedView(row.league), fixedView(row.team), fixedView(row.award),
          fixedView(row.statistic)}) {
      if (field.find_first_not_of('\0') != std::string_view::npos)
        return false;
    }
  }
  return true;
}

// What a paged viewer leaves after Esc: the list area blank, the whole screen the
// scrolling area, and Esc in lastKey.
void expectPagedViewerLeft(const TestSession& t) {
  EXPECT_EQ(t.session.state.lastKey, kEsc);
  EXPECT_EQ(t.console.scrollTop(), 1);
  EXPECT_EQ(t.console.scrollBottom(), kScreenRows);
  for (int row = kListTopRow; row <= kListBottomRow; ++row)
    EXPECT_EQ(screenRow(t.console.grid(), row), std::string(kScreenColumns, ' ')) << row;
}

struct EscCase {
  const char* name;
  const char* fileName;
  std::string fileText;
  std::vector<std::string> keys;  // the last one is Esc
  std::function<void(Session&)> show;
  std::function<void(const TestSession&)> expectLeft;
};

class EscFromAViewer : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscFromAViewer, ReturnsToTheMenuAndLeavesItsTableAsItMust) {
  const EscCase& c = GetParam();
  TestSession t;
  t.directory.write(c.fileName, c.fileText);
  for (const std::string& k : c.keys) t.terminal.queueKeys({k});

  c.show(t.session);

  EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
  EXPECT_EQ(t.terminal.keysLeft(), 0u);
  c.expectLeft(t);
}

const EscCase kEscCases[] = {
    {"AwardListOnItsSecondPage",
     "X003.DAT",
     numberedAwardRecords(19, 'A'),
     {pageDownKey(), kEsc},
     [](Session& s) { showCatalogueList(s, CatalogueList::AmericanBatting); },
     [](const TestSession& left) {
       expectPagedViewerLeft(left);
       EXPECT_TRUE(holdsNothing(left.session.awards)) << "the list is cleared";
     }},
    {"WorldSeriesResults",
     "X011.dat",
     seriesEntries(3),
     {kEsc},
     showWorldSeriesResults,
     [](const TestSession& left) {
       expectPagedViewerLeft(left);
       EXPECT_TRUE(holdsNothing(left.session.awards)) << "the table is cleared";
     }},
    {"AllTimeLeaders",
     "X008.dat",
     leaderText(3),
     {kEsc},
     showAllTimeLeaders,
     [](const TestSession& left) {
       expectPagedViewerLeft(left);
       EXPECT_FALSE(left.session.pager.leadersStep);
       EXPECT_EQ(left.session.leaders.count, 3) << "the lines are kept";
     }},
    // Any key leaves the perfect games, and lastKey never says to quit.
    {"PerfectGames",
     "X013.dat",
     perfectGames(2),
     {kEsc},
     showPerfectGames,
     [](const TestSession& left) {
       EXPECT_EQ(left.session.state.lastKey, "N");
       EXPECT_EQ(left.console.foreground(), color::kBrightWhite);
       EXPECT_EQ(left.console.background(), color::kRed);
     }},
};

INSTANTIATE_TEST_SUITE_P(Viewers, EscFromAViewer, ::testing::ValuesIn(kEscCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct FailureCase {
  const char* name;
  const char* fileName;
  std::optional<std::string> fileText;  // none: the file is missing
  std::function<void(Session&)> show;
};

class TextViewerFile : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TextViewerFile, DamagedOrMissingIsADataFileFailure) {
  const FailureCase& c = GetParam();
  TestSession t;
  if (c.fileText)
    t.directory.write(c.fileName, *c.fileText);
  EXPECT_EQ(failedFileOf([&] { c.show(t.session); }), c.fileName);
}

const FailureCase kFailureCases[] = {
    {"WorldSeriesMoreEntriesThanAwardListHolds", "X011.dat", seriesEntries(301),
     showWorldSeriesResults},
    {"WorldSeriesEntryCutShortAtTheEnd", "X011.dat",
     seriesEntries(2) + "1905,WINNER,CLUB,LOSER,CLUB,4-1", showWorldSeriesResults},
    {"WorldSeriesMissing", "X011.dat", std::nullopt, showWorldSeriesResults},
    {"LeadersMoreLinesThanTheTableHolds", "X008.dat", leaderText(51), showAllTimeLeaders},
    {"LeadersMissing", "X008.dat", std::nullopt, showAllTimeLeaders},
    {"PerfectGamesEntryCutShortAtTheEnd", "X013.dat",
     perfectGames(2) + "1960,Nobody,Nemo,Somewhere", showPerfectGames},
    {"PerfectGamesMissing", "X013.dat", std::nullopt, showPerfectGames},
};

INSTANTIATE_TEST_SUITE_P(Files, TextViewerFile, ::testing::ValuesIn(kFailureCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace qv::testing
