// The search as whole screens: prompt, results, pause, not-found; the again-prompt and the
// driver around them.
#include "search/player_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_file_failure.h"
#include "search/not_found_screen.h"
#include "search/search_fixture.h"
#include "search/search_prompt.h"
#include "support/failed_file.h"
#include "support/golden.h"
#include "support/screen_dump.h"

namespace qv::testing {
namespace {

const std::vector<MasterAward> kAwards1960 = {
    {"1927", "RUTH", "BABE", "A", "YANKEES", "H", "60"},
    {"1960", "MARIS", "ROGER", "A", "YANKEES", "M", ".283"},
    {"1960", "GROAT", "DICK", "N", "PIRATES", "M", ".325"},
    {"1960", "HOWARD", "FRANK", "N", "DODGERS", "R", "23"},
    {"1960", "LAW", "VERNON", "N", "PIRATES", "C", "3.08"},
    {"1960", "RICHARDSON", "BOBBY", "A", "YANKEES", "W", ".367"},
    {"1960", "BANKS", "ERNIE", "N", "CUBS", "H", "41"},
    {"1960", "RUNNELS", "PETE", "A", "RED SOX", "B", ".320"},
    {"1960", "BROGLIO", "ERNIE", "N", "CARDS", "e", "2.74"},
    {"1960", "HANSEN", "RON", "A", "ORIOLES", " ", ".255"},
    {"1936", "RUTH", "BABE", " ", "YANKEES", "F", "OF"},
};

const std::string kLongQuery = "Abcdefghij\x01klmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz";

TEST(SearchScreens, PromptEchoesTheQueryInRedOnWhite) {
  TestSession t;
  installMasterAwards(t, kAwards1960);
  t.terminal.queueTyping("ruth\r");
  t.terminal.queueKeys({"N"});
  playerSearch(t.session);
  ASSERT_GE(t.terminal.waits().size(), 5u);
  expectScreen(t.terminal.waits()[4], "search_prompt");
  EXPECT_EQ(t.session.search.query, "ruth");
  EXPECT_EQ(t.session.search.matchCount, 2);
}

// Esc at the prompt clears what is typed, on the screen too; it is never typed as a glyph
// into the query, which the not-found screen would then show ("\x1b" is shown as "←").
TEST(SearchScreens, EscAtThePromptClearsTheLine) {
  struct Case {
    const char* what;
    std::string typed;
    std::string query;
    int matches;
  };
  const Case cases[] = {
      {"a name typed after Esc", "gehr\x1bruth", "ruth", 2},
      {"Esc on the empty line",
       "\x1b"
       "1960",
       "1960", 9},
      {"Esc before Enter: the empty query, every entry", "cobb\x1b", "", 11},
  };
  for (const Case& c : cases) {
    TestSession t;
    installMasterAwards(t, kAwards1960);
    t.terminal.queueTyping(c.typed + "\r");
    t.terminal.queueKeys({"N"});
    playerSearch(t.session);
    EXPECT_EQ(t.session.search.query, c.query) << c.what;
    EXPECT_EQ(t.session.search.matchCount, c.matches) << c.what;
    EXPECT_TRUE(t.terminal.sounds.empty()) << c.what;
    const CellGrid& promptBeforeEnter = t.terminal.waits()[c.typed.size()];
    EXPECT_EQ(screenText(promptBeforeEnter, 19, 43, 6), (c.query + "      ").substr(0, 6))
        << c.what;
  }
}

TEST(SearchScreens, ResultsPageKeepsTheBlinkingStatusLine) {
  TestSession t;
  installMasterAwards(t, kAwards1960);
  runScan(t, "1960");
  expectScreen(t.console.grid(), "search_results");
}

TEST(SearchScreens, PauseAndThePageAfterIt) {
  TestSession t;
  installMasterAwards(t, numberedAwards(20));
  t.terminal.queueKeys({"x"});
  runScan(t, "195");
  ASSERT_EQ(t.terminal.waits().size(), 1u);
  expectScreen(t.terminal.waits()[0], "search_pause");
  expectScreen(t.console.grid(), "search_after_pause");
}

TEST(SearchScreens, NotFoundScreenWithTheAgainPrompt) {
  TestSession t;
  installMasterAwards(t, kAwards1960);
  t.terminal.queueTyping("Cobb\r");
  t.terminal.queueKeys({"n"});
  playerSearch(t.session);
  expectScreen(t.terminal.waits().back(), "search_not_found");
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>{bellSound()});
}

TEST(SearchScreens, LongQueryIsCutAtColumnEighty) {
  TestSession t;
  installMasterAwards(t, kAwards1960);
  runScan(t, kLongQuery);
  expectScreen(t.console.grid(), "search_long_query_status");
  t.console.resetScrollArea();
  notFoundScreen(t.session);
  expectScreen(t.console.grid(), "search_long_query_not_found");
}

struct AgainCase {
  const char* name;
  std::vector<std::string> keys;
  std::string answer;
  int bells;
};

class SearchAgainPrompt : public ::testing::TestWithParam<AgainCase> {};

TEST_P(SearchAgainPrompt, TakesYOrNAndRingsTheBellForEveryOtherKey) {
  TestSession t;
  for (const std::string& k : GetParam().keys) t.terminal.queueKeys({k});
  searchAgainPrompt(t.session);
  EXPECT_EQ(t.session.state.lastKey, GetParam().answer);
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>(GetParam().bells, bellSound()));
  EXPECT_EQ(t.terminal.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SearchAgainPrompt,
    ::testing::Values(AgainCase{"CapitalY", {"Y"}, "Y", 0}, AgainCase{"SmallY", {"y"}, "y", 0},
                      AgainCase{"SmallN", {"n"}, "n", 0},
                      AgainCase{"EscAndEnterThenN", {kEscKey, kEnterKey, "N"}, "N", 2},
                      // code 0, then the scan code: the bell twice
                      AgainCase{"CursorKeyThenY", {upKey(), "Y"}, "Y", 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlayerSearch, SecondSearchStartsFromAFreshPromptWithCountersAtZero) {
  TestSession t;
  installMasterAwards(t, kAwards1960);
  t.terminal.queueTyping("1960\r");
  t.terminal.queueKeys({"y"});
  t.terminal.queueTyping("ruth\r");
  t.terminal.queueKeys({"n"});
  playerSearch(t.session);
  EXPECT_EQ(t.session.search.matchCount, 2);
  EXPECT_EQ(t.session.state.lastKey, "n");
  EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
  // Waits: 5 for "1960" and Enter, the again-prompt, then the second prompt, still empty.
  ASSERT_GE(t.terminal.waits().size(), 7u);
  EXPECT_EQ(t.terminal.waits()[6], t.terminal.waits()[0]);
}

TEST(PlayerSearch, EmptyIndexShowsTheNotFoundScreen) {
  TestSession t;
  t.directory.write("X009.dat", std::string(41, ' '));
  t.terminal.queueKeys({kEnterKey, "N"});
  playerSearch(t.session);
  EXPECT_EQ(screenText(t.terminal.waits().back(), 5, 25, 33), "The last name or year shown below");
}

TEST(PlayerSearch, MissingMasterFileFailsBeforeThePrompt) {
  TestSession t;
  EXPECT_EQ(failedFileOf([&] { playerSearch(t.session); }), "X009.dat");
  EXPECT_TRUE(t.terminal.waits().empty());
  EXPECT_TRUE(std::filesystem::exists(t.directory.path() / "X009.dat"));
  EXPECT_EQ(std::filesystem::file_size(t.directory.path() / "X009.dat"), 0u);
}

}  // namespace
}  // namespace qv::testing
