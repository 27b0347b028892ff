// The three menu screens as whole screens with the bar on a first, a middle and a last
// item, and the table they are drawn from.
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "support/golden.h"
#include "support/screen_dump.h"

namespace qv::testing {
namespace {

struct MenuScreenCase {
  const char* golden;
  MenuLevel level;
  int item;
};

class MenuScreen : public ::testing::TestWithParam<MenuScreenCase> {};

TEST_P(MenuScreen, MatchesItsGoldenScreenSilently) {
  TestSession t;
  showMenu(t, GetParam().level, GetParam().item);
  expectScreen(t.console.grid(), GetParam().golden);
  EXPECT_EQ(highlightedItem(t.console.grid(), t.session.menu, GetParam().level), GetParam().item);
  EXPECT_EQ(t.session.state.currentItem, GetParam().item);
  EXPECT_TRUE(t.terminal.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuScreen,
    ::testing::Values(MenuScreenCase{"menus_main_1", MenuLevel::Main, 1},
                      // a single trailing blank under the bar
                      MenuScreenCase{"menus_main_4", MenuLevel::Main, 4},
                      // ten trailing blanks under the bar
                      MenuScreenCase{"menus_main_8", MenuLevel::Main, 8},
                      MenuScreenCase{"menus_league_9", MenuLevel::League, 9},
                      MenuScreenCase{"menus_league_19", MenuLevel::League, 19},
                      MenuScreenCase{"menus_league_23", MenuLevel::League, 23},
                      MenuScreenCase{"menus_leaders_24", MenuLevel::Leaders, 24},
                      MenuScreenCase{"menus_leaders_26", MenuLevel::Leaders, 26},
                      MenuScreenCase{"menus_leaders_29", MenuLevel::Leaders, 29}),
    [](const auto& testCase) { return std::string(testCase.param.golden); });

TEST(MenuTable, HoldsTheEndMarkerAtPosition30AndNothingBeyond) {
  TestSession t;
  t.session.state.rememberedItem = 17;
  loadMenuTable(t.session);
  const auto& items = t.session.menu.items;
  EXPECT_EQ(t.session.state.rememberedItem, 1);
  EXPECT_EQ(items[30].row, 99);
  EXPECT_EQ(items[30].column, 99);
  EXPECT_EQ(fixedView(items[30].label), "end" + std::string(23, ' '));
  EXPECT_EQ(fixedView(items[29].label), " 6. Return to Main Menu   ");
  EXPECT_EQ(items[0].row, 0);
  for (int position = 31; position <= 35; ++position) EXPECT_EQ(items[position].row, 0);
}

TEST(MenuHighlight, UnhighlightClicksOnceAndRedrawsTheItemInItsNormalColors) {
  TestSession t;
  showMenu(t, MenuLevel::League, 12);
  TestSession plain;
  showMenu(plain, MenuLevel::League, 12);
  plain.session.state.currentItem = 12;
  drawMenuItems(plain.session);

  unhighlightItem(t.session);
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>{menuClick()});
  EXPECT_EQ(highlightedItem(t.console.grid(), t.session.menu, MenuLevel::League), 0);
  for (int column = 14; column < 14 + 26; ++column) {
    EXPECT_EQ(t.console.grid().at(13, column), plain.console.grid().at(13, column));
  }
}

}  // namespace
}  // namespace qv::testing
