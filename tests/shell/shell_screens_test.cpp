// The shell's own screens as whole screens: welcome, loading, continue, quit, farewell and
// the data-file failure screen, and the ways the program ends.
#include <gtest/gtest.h>

#include "screen/frame.h"
#include "shell/failure_screen.h"
#include "shell/program.h"
#include "support/golden.h"
#include "support/screen_dump.h"
#include "support/test_session.h"

namespace qv::testing {
namespace {

TEST(WelcomeScreen, ShowsLoadingLineThenContinuePrompt) {
  TestSession t;
  t.directory.write("ball.IDX", "");
  EXPECT_THROW(runProgram(t.session), ScriptEnded);
  const auto& shown = t.terminal.presented();
  ASSERT_GE(shown.size(), 2u);
  expectScreen(shown[shown.size() - 2], "shell_welcome_loading");
  expectScreen(t.terminal.waits().back(), "shell_welcome_continue");
}

TEST(ContinuePrompt, KeyHasNoMeaningOfItsOwnEvenQ) {
  TestSession t;
  t.directory.write("ball.IDX", "");
  t.terminal.queueKeys({"Q"});
  EXPECT_THROW(runProgram(t.session), ScriptEnded);
  EXPECT_EQ(t.session.state.menuLevel, MenuLevel::Main);
  EXPECT_EQ(t.session.state.rememberedItem, 1);
  EXPECT_NE(screenText(t.terminal.waits().back(), 10, 21, 12), "Are you sure");
}

TEST(ContinuePrompt, ExtendedKeyLeavesItsScanCodeForTheNextWaitKeyNotForTheMenu) {
  TestSession t;
  t.directory.write("ball.IDX", "");
  t.terminal.queueKeys({downKey(), "8", "n"});
  EXPECT_THROW(runProgram(t.session), ScriptEnded);
  // The menu's polls pass the scan code by; the quit confirmation reads it as a refused key.
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>{errorTone()});
  EXPECT_EQ(t.session.state.menuLevel, MenuLevel::Main);
  EXPECT_EQ(t.session.state.currentItem, 1);
  EXPECT_EQ(screenText(t.terminal.waits().back(), 5, 32, 17), "M A I N   M E N U");
}

struct QuitCase {
  const char* name;
  std::vector<std::string> keys;
  bool confirmed;
  int errorTones;
};

class QuitConfirmation : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitConfirmation, AnswersYesOrNoAndRefusesOtherKeysWithTheErrorTone) {
  TestSession t;
  for (const std::string& k : GetParam().keys) t.terminal.queueKeys({k});
  EXPECT_EQ(confirmQuit(t.session), GetParam().confirmed);
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>(GetParam().errorTones, errorTone()));
  EXPECT_EQ(t.terminal.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuitConfirmation,
    ::testing::Values(QuitCase{"CapitalY", {"Y"}, true, 0}, QuitCase{"SmallY", {"y"}, true, 0},
                      QuitCase{"SmallN", {"n"}, false, 0},
                      QuitCase{"OtherKeyThenN", {"x", "N"}, false, 1},
                      QuitCase{"EnterAndEscThenY", {"\r", "\x1b", "Y"}, true, 2},
                      // code 0, then the scan code: two tones
                      QuitCase{"CursorKeyThenY", {upKey(), "y"}, true, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(QuitConfirmation, Screen) {
  TestSession t;
  t.terminal.queueKeys({"N"});
  confirmQuit(t.session);
  expectScreen(t.terminal.waits().front(), "shell_quit_confirmation");
}

TEST(Farewell, ShowsThreeSecondsThenClearsToWhiteOnBlack) {
  TestSession t;
  showFarewell(t.console);
  ASSERT_EQ(t.terminal.timedWaits.size(), 1u);
  EXPECT_EQ(t.terminal.timedWaits[0].count(), 3022);
  const auto& shown = t.terminal.presented();
  ASSERT_EQ(shown.size(), 2u);
  expectScreen(shown[0], "shell_farewell");
  EXPECT_EQ(shown[1], CellGrid{});  // all blanks, white on black
}

TEST(FailureScreen, MissingIndexReplacesTheWelcomeScreenAndEndsWithStatusOne) {
  TestSession t;
  t.terminal.queueKeys({pageDownKey()});  // an extended key ends it as well
  EXPECT_EQ(runProgram(t.session), kExitFailure);
  expectScreen(t.terminal.waits().back(), "shell_failure");
  ASSERT_TRUE(t.session.failure);
  EXPECT_EQ(t.session.failure->fileName, "ball.IDX") << "for the line after the screen";
  EXPECT_EQ(t.terminal.sounds, std::vector<Sound>{bellSound()});
  EXPECT_EQ(t.terminal.shown(), CellGrid{});
}

TEST(FailureScreen, WaitsForAFreshKeyEvenWhenAScanCodeIsLeftFromTheContinuePrompt) {
  TestSession t;
  t.directory.write("ball.IDX", "");
  // Down leaves its scan code behind; "2" opens a list whose award file is missing.
  t.terminal.queueKeys({downKey(), "2", "k"});
  EXPECT_EQ(runProgram(t.session), kExitFailure);
  expectScreen(t.terminal.waits().back(), "shell_failure");
  ASSERT_TRUE(t.session.failure);
  EXPECT_EQ(t.session.failure->fileName, "X012.dat");
  EXPECT_EQ(t.terminal.keysLeft(), 0u);
}

TEST(FailureScreen, CoversAListScreenAndItsScrollingAreaCompletely) {
  TestSession t;
  t.console.setColors(color::kBlack, color::kWhite);
  t.console.clearScreen();
  drawTitleBar(t.console, "* * * A LIST * * *", 17);
  t.console.setScrollArea(5, 24);
  t.terminal.queueKeys({"k"});
  dataFileFailure(t.console);
  expectScreen(t.terminal.waits().back(), "shell_failure");
}

TEST(Frame, SmallestFrameHasOneInteriorRowAndShadowsBelowAndRight) {
  TestSession t;
  t.console.setColors(color::kBlack, color::kCyan);
  t.console.clearScreen();
  drawFrame(t.console, {ColourRole::kListText, 18, 20, 16, 46, 64});
  EXPECT_EQ(t.console.foreground(), color::kBlack);
  EXPECT_EQ(t.console.background(), color::kBlack);
  const CellGrid& g = t.console.grid();
  EXPECT_EQ(screenText(g, 19, 16, 48), "║" + std::string(46, ' ') + "║");
  EXPECT_EQ(g.at(18, 64).background, color::kCyan);  // right of the top border: untouched
  EXPECT_EQ(g.at(19, 64).background, color::kBlack);
  EXPECT_EQ(g.at(20, 65).background, color::kBlack);
  EXPECT_EQ(g.at(21, 17).background, color::kCyan);  // below the left end: untouched
  EXPECT_EQ(g.at(21, 18).background, color::kBlack);
  EXPECT_EQ(g.at(21, 65).background, color::kBlack);
  EXPECT_EQ(g.at(21, 66).background, color::kCyan);
  EXPECT_EQ(g.at(22, 18).background, color::kCyan);
}

}  // namespace
}  // namespace qv::testing
