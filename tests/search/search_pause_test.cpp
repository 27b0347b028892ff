// The pause after every 18 result lines, driven through the whole search.
#include <gtest/gtest.h>

#include "screen/screen_layout.h"
#include "search/index_scan.h"
#include "search/player_search.h"
#include "search/search_fixture.h"
#include "support/screen_dump.h"

namespace qv::testing {
namespace {

std::vector<int> range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

struct PauseCase {
  const char* name;
  int entries;
  std::vector<std::string> pauseKeys;  // the keys pressed after Enter at the prompt
  int matchCount;
  int bells;
  int waits;                            // the prompt's one wait included
  std::vector<int> shownAtAgainPrompt;  // entry numbers on rows 5 on at the again-prompt
};

class SearchPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(SearchPause, PagesEighteenLinesAtATime) {
  const PauseCase& c = GetParam();
  TestSession t;
  installMasterAwards(t, numberedAwards(c.entries));
  t.terminal.queueKeys({kEnterKey});
  for (const std::string& k : c.pauseKeys) t.terminal.queueKeys({k});
  t.terminal.queueKeys({"N"});
  playerSearch(t.session);

  EXPECT_EQ(t.session.search.matchCount, c.matchCount);
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>(c.bells, bellSound()));
  ASSERT_EQ(static_cast<int>(t.terminal.waits().size()), c.waits);
  const CellGrid& againPrompt = t.terminal.waits().back();
  EXPECT_EQ(screenText(againPrompt, 25, 1, 38), "Search for another player/year (Y/N) ?");
  const int shown = static_cast<int>(c.shownAtAgainPrompt.size());
  EXPECT_EQ(shownEntryNumbers(againPrompt, shown), c.shownAtAgainPrompt);
  for (int row = kListTopRow + shown; row <= kListBottomRow; ++row) {
    EXPECT_EQ(screenRow(againPrompt, row), std::string(80, ' ')) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SearchPause,
    ::testing::Values(
        // The 18th line is the last match: the pause still comes, and the area is left empty.
        PauseCase{"LastMatchIsTheEighteenth", 18, {" "}, 18, 0, 3, {}},
        // The page stays; no not-found screen, no bell.
        PauseCase{"EscEndsTheListing", 40, {kEscKey}, 18, 0, 3, range(1, 18)},
        PauseCase{"PageAfterAPause", 20, {"x"}, 20, 0, 3, {19, 20}},
        PauseCase{"TwoPauses", 40, {"x", "\r"}, 40, 0, 4, range(37, 40)},
        // Its code 0 continues; its scan code answers the next pause without a wait.
        PauseCase{"CursorKeyAnswersTheNextPauseToo", 40, {downKey()}, 40, 0, 3, range(37, 40)},
        // The scan ends first: the again-prompt refuses the scan code with the bell.
        PauseCase{"CursorKeyScanCodeReachesTheAgainPrompt", 20, {downKey()}, 20, 1, 3, {19, 20}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace qv::testing
