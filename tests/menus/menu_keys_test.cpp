// The menu key loops driven by key scripts: what each action leaves in rememberedItem and
// on screen, the keys that are ignored, the quit request, the item each key starts, and the
// wait for a key when none is pressed.
#include "menus/menu_keys.h"

#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "shell/program.h"
#include "support/screen_dump.h"
#include "viewers/list_catalogue.h"

namespace qv::testing {
namespace {

const std::string kAnyKey = " ";  // answers the continue prompt of start-up

struct RememberCase {
  const char* name;
  std::vector<std::string> keys;  // after the continue prompt
  MenuLevel level;                // the menu waiting for a key at the end
  int remembered;
  int highlighted;
};

class RememberedItem : public ::testing::TestWithParam<RememberCase> {};

TEST_P(RememberedItem, DecidesTheItemHighlightedWhenTheNextMenuIsDrawn) {
  const RememberCase& c = GetParam();
  TestSession t;
  writeMenuTestData(t.directory);
  t.terminal.queueKeys({kAnyKey});
  for (const std::string& k : c.keys) t.terminal.queueKeys({k});

  EXPECT_THROW(runProgram(t.session), ScriptEnded);

  EXPECT_EQ(t.session.state.menuLevel, c.level);
  EXPECT_EQ(t.session.state.rememberedItem, c.remembered);
  EXPECT_EQ(highlightedItem(t.terminal.waits().back(), t.session.menu, c.level), c.highlighted);
}

const std::string kEnter = kEnterKey;
const std::string kEsc = kEscKey;  // leaves a viewer

INSTANTIATE_TEST_SUITE_P(
    Actions, RememberedItem,
    ::testing::Values(
        RememberCase{"StartUp", {}, MenuLevel::Main, 1, 1},
        RememberCase{"MainThree", {"3"}, MenuLevel::Leaders, 24, 24},
        RememberCase{"EnterOnThree", {downKey(), downKey(), kEnter}, MenuLevel::Leaders, 24, 24},
        RememberCase{"MainSix", {"6"}, MenuLevel::League, 9, 9},
        RememberCase{"EnterOnSix", {endKey(), upKey(), upKey(), kEnter}, MenuLevel::League, 9, 9},
        RememberCase{"LeagueR", {"6", endKey(), "r"}, MenuLevel::Main, 1, 1},
        RememberCase{"EnterOnTwentyThree", {"6", endKey(), kEnter}, MenuLevel::Main, 6, 6},
        RememberCase{"LeadersSix", {"3", endKey(), "6"}, MenuLevel::Main, 1, 1},
        RememberCase{"EnterOnTwentyNine", {"3", endKey(), kEnter}, MenuLevel::Main, 3, 3},
        // the item under the bar, not the item that carries the letter
        RememberCase{"LeagueLetterOnItemTwelve",
                     {"6", downKey(), downKey(), downKey(), "k", kEsc},
                     MenuLevel::League,
                     12,
                     12},
        RememberCase{"EnterOnAViewerItem",
                     {downKey(), downKey(), downKey(), kEnter, kEsc},
                     MenuLevel::Main,
                     4,
                     4},
        RememberCase{"EnterOnALeagueList",
                     {"6", rightKey(), downKey(), kEnter, kEsc},
                     MenuLevel::League,
                     17,
                     17},
        RememberCase{"EnterOnALeadersList",
                     {"3", endKey(), upKey(), kEnter, kEsc},
                     MenuLevel::Leaders,
                     28,
                     28},
        RememberCase{"MainViewerKeyAfterMoving",
                     {downKey(), downKey(), downKey(), "1", kEsc},
                     MenuLevel::Main,
                     1,
                     1},
        RememberCase{"LeadersViewerKeyAfterMoving",
                     {"3", downKey(), downKey(), "4", kEsc},
                     MenuLevel::Leaders,
                     24,
                     24},
        // the bar moves, the remembered item stays
        RememberCase{"CursorKeys", {"6", downKey(), rightKey()}, MenuLevel::League, 9, 17},
        RememberCase{"QuitDeclined",
                     {downKey(), kEnter, kEsc, endKey(), kEnter, "n"},
                     MenuLevel::Main,
                     2,
                     2},
        RememberCase{"QuitKeyDeclined", {"3", endKey(), kEnter, "8", "N"}, MenuLevel::Main, 3, 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct IgnoredCase {
  const char* name;
  MenuLevel level;
  int item;
  std::string key;
};

class IgnoredKey : public ::testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredKey, ChangesNothingAndMakesNoSound) {
  const IgnoredCase& c = GetParam();
  TestSession t;
  showMenu(t, c.level, c.item);
  const CellGrid before = t.console.grid();
  const SessionState stateBefore = t.session.state;
  t.terminal.queueKeys({c.key});

  EXPECT_THROW(runMenuKeys(t.session), ScriptEnded);  // still polling after the key

  EXPECT_EQ(t.terminal.waits().back(), before);
  EXPECT_TRUE(t.terminal.sounds.empty());
  const SessionState& state = t.session.state;
  EXPECT_EQ(state.returnToMenu, ReturnToMenu::No);
  EXPECT_EQ(state.menuLevel, stateBefore.menuLevel);
  EXPECT_EQ(state.currentItem, stateBefore.currentItem);
  EXPECT_EQ(state.rememberedItem, stateBefore.rememberedItem);
  EXPECT_EQ(state.lastKey, "");  // the poll after the key found none
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IgnoredKey,
    ::testing::Values(IgnoredCase{"LeagueI", MenuLevel::League, 12, "I"},
                      IgnoredCase{"LeagueO", MenuLevel::League, 12, "O"},
                      IgnoredCase{"LeagueQ", MenuLevel::League, 12, "Q"},
                      IgnoredCase{"LeagueSmallQ", MenuLevel::League, 12, "q"},
                      IgnoredCase{"LeagueDigit", MenuLevel::League, 12, "1"},
                      IgnoredCase{"LeaguePgUp", MenuLevel::League, 12, pageUpKey()},
                      IgnoredCase{"LeagueEsc", MenuLevel::League, 12, kEscKey},
                      IgnoredCase{"MainZero", MenuLevel::Main, 3, "0"},
                      IgnoredCase{"MainNine", MenuLevel::Main, 3, "9"},
                      IgnoredCase{"MainLetter", MenuLevel::Main, 3, "a"},
                      // its character is the Main menu's Quit, but it is no "8"
                      IgnoredCase{"MainQ", MenuLevel::Main, 3, "Q"},
                      IgnoredCase{"MainPgDn", MenuLevel::Main, 3, pageDownKey()},
                      IgnoredCase{"MainEsc", MenuLevel::Main, 3, kEscKey},
                      IgnoredCase{"LeadersSeven", MenuLevel::Leaders, 26, "7"},
                      IgnoredCase{"LeadersEight", MenuLevel::Leaders, 26, "8"},
                      IgnoredCase{"LeadersNine", MenuLevel::Leaders, 26, "9"},
                      IgnoredCase{"LeadersPgUp", MenuLevel::Leaders, 26, pageUpKey()},
                      IgnoredCase{"LeadersEsc", MenuLevel::Leaders, 26, kEscKey}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MenuKeyLoop, WaitsForAKeyInsteadOfPollingWhenNoneIsPressed) {
  TestSession t;
  showMenu(t, MenuLevel::Main, 1);
  EXPECT_THROW(mainMenuKeys(t.session), ScriptEnded);
  ASSERT_EQ(t.terminal.waits().size(), 1u);
  EXPECT_EQ(t.terminal.waits().back(), t.console.grid());
  EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::No);
}

struct QuitCase {
  const char* name;
  std::vector<std::string> keys;
};

class QuitRequest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitRequest, ClearsTheScreenAndLeavesQForTheQuitConfirmation) {
  TestSession t;
  showMenu(t, MenuLevel::Main, 1);
  for (const std::string& k : GetParam().keys) t.terminal.queueKeys({k});

  mainMenuKeys(t.session);

  EXPECT_EQ(t.session.state.lastKey, "Q");
  EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
  EXPECT_EQ(t.session.state.rememberedItem, 1);
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(screenRow(t.console.grid(), row), std::string(kScreenColumns, ' ')) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitRequest,
                         ::testing::Values(QuitCase{"Eight", {"8"}},
                                           QuitCase{"EnterOnEight", {endKey(), kEnterKey}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(QuitRequest, ReachesTheConfirmationAndNBringsBackMain) {
  TestSession t;
  writeMenuTestData(t.directory);
  t.terminal.queueKeys({kAnyKey, "8", "N"});
  EXPECT_THROW(runProgram(t.session), ScriptEnded);
  const auto& waits = t.terminal.waits();
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(screenText(waits[waits.size() - 2], 10, 21, 37),
            "Are you sure you want to quit (Y/N) ?");
  EXPECT_EQ(screenText(waits.back(), 5, 32, 17), "M A I N   M E N U");
  EXPECT_EQ(highlightedItem(waits.back(), t.session.menu, MenuLevel::Main), 1);
}

// What a key opens: a list, a viewer or the search screen, or another menu.
struct ItemCase {
  int item;
  std::string hotKey;
  std::string expectedTitle;  // row 1 of the screen it opens
};

std::string listTitle(CatalogueList list) {
  return std::string(catalogueEntry(list).title);
}

std::vector<ItemCase> itemCases() {
  using enum CatalogueList;
  const std::string mainTitle = "* * * Q U O R V A N D E L L I S T * * *";
  return {
      {1, "1", "* * * W O R L D   S E R I E S   R E S U L T S * * *"},
      {2, "2", listTitle(WorldSeriesMvps)},
      {3, "3", mainTitle},
      {4, "4", "* * * P E R F E C T   G A M E S   P I T C H E D * * *"},
      {5, "5", listTitle(HallOfFame)},
      {6, "6", mainTitle},
      {7, "7", "Enter last name or year:"},
      {9, "a", listTitle(NationalMvp)},
      {10, "b", listTitle(NationalRookie)},
      {11, "c", listTitle(NationalCyYoung)},
      {12, "d", listTitle(NationalBatting)},
      {13, "e", listTitle(NationalRbi)},
      {14, "f", listTitle(NationalHomeRuns)},
      {15, "g", listTitle(NationalEra)},
      {16, "h", listTitle(AmericanMvp)},
      {17, "j", listTitle(AmericanRookie)},
      {18, "k", listTitle(AmericanCyYoung)},
      {19, "l", listTitle(AmericanBatting)},
      {20, "m", listTitle(AmericanRbi)},
      {21, "n", listTitle(AmericanHomeRuns)},
      {22, "p", listTitle(AmericanEra)},
      {23, "r", mainTitle},
      {24, "1", "A L L - T I M E   M A J O R   L E A G U E   L E A D E R S"},
      {25, "2", listTitle(CareerHomeRuns)},
      {26, "3", listTitle(MostRbiPerYear)},
      {27, "4", listTitle(MostHomeRunsPerYear)},
      {28, "5", listTitle(HighestAveragePerYear)},
      {29, "6", mainTitle},
  };
}

// The screen a key shows first: the viewer waiting at its prompt, or the menu just left
// when the key switched menus (the key loop returned).
CellGrid screenAfterKey(TestSession& t, int item, const std::string& keyString) {
  showMenu(t, builtInMenuItem(item).level, item);
  t.terminal.queueKeys({keyString});
  try {
    runMenuKeys(t.session);
  } catch (const ScriptEnded&) {
    return t.terminal.waits().back();
  }
  return t.console.grid();
}

TEST(MenuItems, EnterAndTheHotKeyOpenTheSameScreen) {
  for (const ItemCase& c : itemCases()) {
    for (const std::string& keyString : {kEnterKey, c.hotKey}) {
      TestSession t;
      writeMenuTestData(t.directory);
      const CellGrid shown = screenAfterKey(t, c.item, keyString);
      const int row = c.item == 7 ? 19 : 1;
      EXPECT_NE(screenRow(shown, row).find(c.expectedTitle), std::string::npos)
          << "item " << c.item << " key " << keyString << "\n"
          << dumpScreen(shown);
    }
  }
}

TEST(MenuItems, MenuSwitchesEndTheKeyLoopOnTheNewLevel) {
  struct Switch {
    int item;
    std::string hotKey;
    MenuLevel opened;
  };
  for (const Switch& s : {Switch{3, "3", MenuLevel::Leaders}, Switch{6, "6", MenuLevel::League},
                          Switch{23, "R", MenuLevel::Main}, Switch{29, "6", MenuLevel::Main}}) {
    for (const std::string& keyString : {kEnterKey, s.hotKey}) {
      TestSession t;
      screenAfterKey(t, s.item, keyString);
      EXPECT_EQ(t.session.state.menuLevel, s.opened) << s.item << " " << keyString;
      EXPECT_EQ(t.session.state.returnToMenu, ReturnToMenu::Yes);
      EXPECT_EQ(t.terminal.keysLeft(), 0u);
    }
  }
}

}  // namespace
}  // namespace qv::testing
