// The highlight bar's moves: every cursor token on every boundary of each menu, whether the
// click sounds, and the key strings that decode into tokens.
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "menus/menu_keys.h"

namespace qv::testing {
namespace {

struct MoveCase {
  MenuLevel level;
  MoveToken token;
  int from;
  int to;  // equal to `from`: no move, no click, nothing drawn
};

const char* tokenName(MoveToken token) {
  switch (token) {
    case MoveToken::Down:
      return "Down";
    case MoveToken::Up:
      return "Up";
    case MoveToken::Home:
      return "Home";
    case MoveToken::End:
      return "End";
    case MoveToken::Right:
      return "Right";
    case MoveToken::Left:
      return "Left";
    case MoveToken::None:
      break;
  }
  return "None";
}

class MoveHighlight : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveHighlight, MovesTheBarWithOneClickOrLeavesEverythingAsItWas) {
  const MoveCase& c = GetParam();
  TestSession t;
  showMenu(t, c.level, c.from);
  const CellGrid before = t.console.grid();

  moveHighlight(t.session, c.token);

  EXPECT_EQ(t.session.state.currentItem, c.to);
  EXPECT_EQ(highlightedItem(t.console.grid(), t.session.menu, c.level), c.to);
  EXPECT_EQ(t.session.state.rememberedItem, c.from);
  if (c.to == c.from) {
    EXPECT_TRUE(t.terminal.sounds.empty());
    EXPECT_EQ(t.console.grid(), before);
  } else {
    EXPECT_EQ(t.terminal.sounds, std::vector<Sound>{menuClick()});
  }
}

constexpr MenuLevel kMain = MenuLevel::Main;
constexpr MenuLevel kLeague = MenuLevel::League;
constexpr MenuLevel kLeaders = MenuLevel::Leaders;
using enum MoveToken;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, MoveHighlight,
    ::testing::Values(
        // Main, items 1 to 8
        MoveCase{kMain, Down, 1, 2}, MoveCase{kMain, Down, 8, 1}, MoveCase{kMain, Up, 8, 7},
        MoveCase{kMain, Up, 1, 8}, MoveCase{kMain, Home, 1, 1}, MoveCase{kMain, Home, 8, 1},
        MoveCase{kMain, End, 8, 8}, MoveCase{kMain, End, 1, 8}, MoveCase{kMain, Right, 1, 1},
        MoveCase{kMain, Right, 8, 8}, MoveCase{kMain, Left, 1, 1}, MoveCase{kMain, Left, 8, 8},
        // League, items 9 to 15 beside 16 to 22, the return item 23 alone on its row
        MoveCase{kLeague, Down, 15, 16}, MoveCase{kLeague, Down, 23, 9},
        MoveCase{kLeague, Up, 16, 15}, MoveCase{kLeague, Up, 9, 23}, MoveCase{kLeague, Home, 9, 9},
        MoveCase{kLeague, Home, 23, 9}, MoveCase{kLeague, End, 23, 23},
        MoveCase{kLeague, End, 9, 23}, MoveCase{kLeague, Right, 9, 16},
        MoveCase{kLeague, Right, 12, 19}, MoveCase{kLeague, Right, 15, 22},
        MoveCase{kLeague, Right, 16, 16}, MoveCase{kLeague, Right, 22, 22},
        MoveCase{kLeague, Right, 23, 23}, MoveCase{kLeague, Left, 16, 9},
        MoveCase{kLeague, Left, 19, 12}, MoveCase{kLeague, Left, 22, 15},
        MoveCase{kLeague, Left, 23, 15}, MoveCase{kLeague, Left, 9, 9},
        MoveCase{kLeague, Left, 15, 15},
        // Leaders, items 24 to 29
        MoveCase{kLeaders, Down, 24, 25}, MoveCase{kLeaders, Down, 29, 24},
        MoveCase{kLeaders, Up, 29, 28}, MoveCase{kLeaders, Up, 24, 29},
        MoveCase{kLeaders, Home, 24, 24}, MoveCase{kLeaders, Home, 29, 24},
        MoveCase{kLeaders, End, 29, 29}, MoveCase{kLeaders, End, 24, 29},
        MoveCase{kLeaders, Right, 24, 24}, MoveCase{kLeaders, Right, 29, 29},
        MoveCase{kLeaders, Left, 24, 24}, MoveCase{kLeaders, Left, 29, 29}),
    [](const auto& testCase) {
      const MoveCase& c = testCase.param;
      return std::to_string(static_cast<int>(c.level)) + "_" + tokenName(c.token) + "_" +
             std::to_string(c.from);
    });

TEST(MoveToken, OnlyTheSixCursorKeysAsExtendedKeysDecode) {
  EXPECT_EQ(moveTokenOf(downKey()), Down);
  EXPECT_EQ(moveTokenOf(upKey()), Up);
  EXPECT_EQ(moveTokenOf(homeKey()), Home);
  EXPECT_EQ(moveTokenOf(endKey()), End);
  EXPECT_EQ(moveTokenOf(rightKey()), Right);
  EXPECT_EQ(moveTokenOf(leftKey()), Left);
  // The scan code's own character, or the code 0 alone, is no cursor key.
  for (const std::string& other : {std::string("P"), std::string("H"), std::string(1, '\0'),
                                   pageUpKey(), pageDownKey(), std::string("\r")}) {
    EXPECT_EQ(moveTokenOf(other), None);
  }
}

}  // namespace
}  // namespace qv::testing
