// The console's cursor, wrapping, scrolling, clearing and key-reading rules.
#include "screen/text_console.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/screen_dump.h"
#include "support/scripted_terminal.h"

namespace qv::testing {
namespace {

struct ConsoleFixture {
  ScriptedTerminal terminal;
  TextConsole console{terminal};
  ConsoleFixture() { console.setTextMode(); }
  // Row text without its trailing blanks.
  std::string row(int r) const {
    std::string text = screenRow(console.grid(), r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

// Writes a letter as the first character of every row 1-25 (A on row 1) so scrolling shows.
void labelRows(TextConsole& console) {
  for (int r = 1; r <= kScreenRows; ++r) {
    console.moveCursor(r, 1);
    console.writeText(std::string(1, static_cast<char>('A' + r - 1)));
  }
}

struct DrawingCase {
  const char* name;
  std::function<void(TextConsole&)> draw;
  std::vector<std::pair<int, std::string>> rows;  // row number, its text (trailing blanks cut)
  CursorPosition cursor;
};

class ConsoleDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ConsoleDrawing, LeavesRowsAndCursorAsExpected) {
  ConsoleFixture f;
  GetParam().draw(f.console);
  for (const auto& [r, text] : GetParam().rows) EXPECT_EQ(f.row(r), text) << "row " << r;
  f.console.present();
  EXPECT_EQ(f.terminal.cursor().row, GetParam().cursor.row);
  EXPECT_EQ(f.terminal.cursor().column, GetParam().cursor.column);
}

const std::string k80(80, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleDrawing,
    ::testing::Values(DrawingCase{"EightyCharactersAndALineEndAdvanceOneRow",
                                  [](TextConsole& c) {
                                    c.moveCursor(3, 1);
                                    c.writeLine(k80);
                                    c.writeText("y");
                                  },
                                  {{3, k80}, {4, "y"}, {5, ""}},
                                  {4, 2}},
                      // The wrap waits for the next character, but the terminal has no
                      // column 81: the cursor shows on the last character written.
                      DrawingCase{"AFullRowLeavesTheCursorShownOnItsLastColumn",
                                  [](TextConsole& c) {
                                    c.resetScrollArea();
                                    c.moveCursor(25, 1);
                                    c.writeText(k80);
                                  },
                                  {{24, ""}, {25, k80}},
                                  {25, 80}},
                      DrawingCase{"TheEightyFirstCharacterStartsTheNextRow",
                                  [](TextConsole& c) {
                                    c.moveCursor(3, 75);
                                    c.writeText("abcdefg");
                                  },
                                  {{3, std::string(74, ' ') + "abcdef"}, {4, "g"}},
                                  {4, 2}},
                      DrawingCase{"LineEndOnLastRowScrollsOnlyTheArea",
                                  [](TextConsole& c) {
                                    labelRows(c);
                                    c.setScrollArea(5, 24);
                                    c.moveCursor(24, 3);
                                    c.writeLine("z");
                                  },
                                  {{4, "D"}, {5, "F"}, {22, "W"}, {23, "X z"}, {24, ""}, {25, "Y"}},
                                  {24, 1}},
                      DrawingCase{"AtStartTheAreaIsRowsOneTo24",
                                  [](TextConsole& c) {
                                    labelRows(c);
                                    c.moveCursor(24, 1);
                                    c.writeLine();
                                  },
                                  {{1, "B"}, {23, "X"}, {24, ""}, {25, "Y"}},
                                  {24, 1}},
                      DrawingCase{"AfterResetALineEndOnRow25ScrollsTheWholeScreen",
                                  [](TextConsole& c) {
                                    labelRows(c);
                                    c.resetScrollArea();
                                    c.moveCursor(25, 1);
                                    c.writeLine();
                                  },
                                  {{1, "B"}, {24, "Y"}, {25, ""}},
                                  {25, 1}},
                      DrawingCase{"TabToPastTheColumnEndsTheLineFirst",
                                  [](TextConsole& c) {
                                    c.moveCursor(2, 1);
                                    c.writeText("abcdefghij");
                                    c.tabTo(5);
                                    c.writeText("k");
                                  },
                                  {{2, "abcdefghij"}, {3, "    k"}},
                                  {3, 6}},
                      DrawingCase{"TabToTheCurrentColumnWritesNothing",
                                  [](TextConsole& c) {
                                    c.moveCursor(2, 1);
                                    c.writeText("abcd");
                                    c.tabTo(5);
                                    c.writeText("e");
                                  },
                                  {{2, "abcde"}, {3, ""}},
                                  {2, 6}},
                      DrawingCase{"ClearScreenBlanksTheAreaAndRow25Only",
                                  [](TextConsole& c) {
                                    labelRows(c);
                                    c.setScrollArea(5, 24);
                                    c.clearScreen();
                                  },
                                  {{4, "D"}, {5, ""}, {24, ""}, {25, ""}},
                                  {5, 1}},
                      DrawingCase{"ClearScrollAreaKeepsRow25",
                                  [](TextConsole& c) {
                                    labelRows(c);
                                    c.setScrollArea(5, 24);
                                    c.clearScrollArea();
                                  },
                                  {{4, "D"}, {5, ""}, {24, ""}, {25, "Y"}},
                                  {5, 1}},
                      DrawingCase{"SetTextModeAgainLeavesTheScreen",
                                  [](TextConsole& c) {
                                    c.moveCursor(7, 7);
                                    c.writeText("kept");
                                    c.setTextMode();
                                  },
                                  {{7, "      kept"}},
                                  {7, 11}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ConsoleColors, WritesAndClearsInTheCurrentColorsWithBlink) {
  ConsoleFixture f;
  f.console.setColors(color::kBlinkingBrightWhite, color::kRed);
  f.console.moveCursor(1, 1);
  f.console.writeText("a");
  EXPECT_EQ(f.console.grid().at(1, 1), (Cell{'a', 15, 4, true}));
  f.console.setForeground(color::kYellow);
  f.console.setScrollArea(5, 24);
  f.console.clearScrollArea();
  EXPECT_EQ(f.console.grid().at(5, 80), (Cell{' ', 14, 4, false}));
}

TEST(ConsoleScrolling, NewLastRowIsBlankInTheCurrentColors) {
  ConsoleFixture f;
  f.console.setScrollArea(5, 24);
  f.console.setColors(color::kBlack, color::kWhite);
  f.console.moveCursor(24, 1);
  f.console.writeLine("q");
  EXPECT_EQ(f.console.grid().at(24, 1), (Cell{' ', 0, 7, false}));
  EXPECT_EQ(f.console.grid().at(23, 1).code, 'q');
}

TEST(ConsoleKeys, ExtendedKeyGivesCodeZeroThenItsScanCodeToTheNextWaitKey) {
  ConsoleFixture f;
  f.terminal.queueKeys({upKey(), "a", downKey()});
  EXPECT_EQ(f.console.waitKey(), std::string(1, '\0'));
  EXPECT_EQ(f.console.pollKey(), "a");  // the poll does not see the scan code left behind
  EXPECT_EQ(f.console.waitKey(), std::string(1, static_cast<char>(key::kUp)));
  EXPECT_EQ(f.console.pollKey(), downKey());  // a poll delivers both codes at once
  EXPECT_EQ(f.console.pollKey(), "");
}

TEST(ConsoleKeys, WaitWholeKeyGivesBothCodesOfAnExtendedKeyAtOnce) {
  ConsoleFixture f;
  f.terminal.queueKeys({upKey(), "a"});
  EXPECT_EQ(f.console.waitWholeKey(), upKey());
  EXPECT_EQ(f.console.waitKey(), "a");  // nothing of the Up arrow is left behind
}

TEST(ConsoleKeys, WaitWholeKeyWaitsForAFreshKeyPastAScanCodeLeftByWaitKey) {
  ConsoleFixture f;
  f.terminal.queueKeys({downKey(), "k", "x"});
  EXPECT_EQ(f.console.waitKey(), std::string(1, '\0'));
  EXPECT_EQ(f.console.waitWholeKey(), "k");
  EXPECT_EQ(f.console.waitKey(), "x");  // the scan code of Down was dropped
}

TEST(ConsoleKeys, BothWaitsShowTheScreenBeforeTheyWait) {
  for (auto wait : {&TextConsole::waitKey, &TextConsole::waitWholeKey}) {
    ConsoleFixture f;
    f.terminal.queueKeys({"x"});
    f.console.moveCursor(2, 2);
    f.console.writeText("shown");
    (f.console.*wait)();
    EXPECT_EQ(screenText(f.terminal.shown(), 2, 2, 5), "shown");
  }
}

TEST(ConsoleReadLine, EchoesEditsAndEndsOnEnter) {
  ConsoleFixture f;
  f.console.moveCursor(19, 43);
  f.terminal.queueTyping(
      "abx\b\x7f"
      "c\x82");
  f.terminal.queueKeys({upKey(), kEnterKey});
  EXPECT_EQ(f.console.readLine(), "ac\x82");
  EXPECT_EQ(screenText(f.console.grid(), 19, 43, 4), "acé ");
  EXPECT_EQ(f.console.cursor().row, 20);
  EXPECT_EQ(f.console.cursor().column, 1);
  EXPECT_TRUE(f.terminal.sounds.empty());
}

// Esc clears the line typed so far, on the screen too; the other control keys are refused
// with the bell and never typed.
TEST(ConsoleReadLine, EscClearsTheLineAndOtherControlKeysRingTheBell) {
  struct Case {
    const char* what;
    std::string typed;
    std::string line;
    std::string shown;  // columns 43 to 48 of row 19
    int bells;
  };
  const Case cases[] = {
      {"Esc clears what is typed", "ruth\x1bgehrig", "gehrig", "gehrig", 0},
      {"Esc on an empty line leaves it empty",
       "\x1b\x1b"
       "ab",
       "ab", "ab    ", 0},
      {"Esc as the last key ends on an empty line", "cobb\x1b", "", "      ", 0},
      {"typing goes on where the cleared line began", "abcdef\x1bx\by", "y", "y     ", 0},
      {"Ctrl-A, Tab and Ctrl-Z are refused",
       "a\x01\t\x1a"
       "b",
       "ab", "ab    ", 3},
      {"every control code below the blank is refused",
       std::string("\x02\x03\x04\x05\x06\x07\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15\x16"
                   "\x17\x18\x19\x1c\x1d\x1e\x1fz"),
       "z", "z     ", 24},
  };
  for (const Case& c : cases) {
    ConsoleFixture f;
    f.console.moveCursor(19, 43);
    f.terminal.queueTyping(c.typed);
    f.terminal.queueKeys({kEnterKey});
    EXPECT_EQ(f.console.readLine(), c.line) << c.what;
    EXPECT_EQ(screenText(f.console.grid(), 19, 43, 6), c.shown) << c.what;
    EXPECT_EQ(f.terminal.sounds, std::vector<Sound>(c.bells, bellSound())) << c.what;
  }
}

TEST(ConsoleReadLine, EscClearsALineThatWrappedPastColumnEighty) {
  ConsoleFixture f;
  f.console.moveCursor(19, 43);
  f.terminal.queueTyping(std::string(60, 'w') + "\x1b" + "ok");
  f.terminal.queueKeys({kEnterKey});
  EXPECT_EQ(f.console.readLine(), "ok");
  EXPECT_EQ(screenText(f.console.grid(), 19, 43, 38), "ok" + std::string(36, ' '));
  EXPECT_EQ(screenText(f.console.grid(), 20, 1, 22), std::string(22, ' '));
}

TEST(ConsoleReadLine, RefusesThe256thCharacterWithTheBell) {
  ConsoleFixture f;
  f.console.resetScrollArea();
  f.terminal.queueTyping(std::string(257, 'n'));
  f.terminal.queueKeys({kEnterKey});
  EXPECT_EQ(f.console.readLine(), std::string(255, 'n'));
  EXPECT_EQ(f.terminal.sounds, (std::vector<Sound>{bellSound(), bellSound()}));
}

TEST(ConsolePause, WaitsItsTicksAndLeavesAKeyUnread) {
  ConsoleFixture f;
  f.console.pause(3);
  ASSERT_EQ(f.terminal.timedWaits.size(), 1u);
  EXPECT_EQ(f.terminal.timedWaits[0].count(), 3022);  // 55 ticks of 1/18.2 s
  f.terminal.queueKeys({"k"});
  f.console.pause(3);
  EXPECT_EQ(f.console.pollKey(), "k");
}

struct SoundCase {
  const char* name;
  std::function<void(TextConsole&)> sound;
  Sound received;
};

class ConsoleSound : public ::testing::TestWithParam<SoundCase> {};

// Each sound reaches the terminal once, as it is to be heard, in the middle of a drawing
// without showing the half-drawn screen.
TEST_P(ConsoleSound, ReachesTheTerminalAtOnceWithoutShowingTheScreen) {
  ConsoleFixture f;
  f.console.writeText("half drawn");
  GetParam().sound(f.console);
  EXPECT_EQ(f.terminal.sounds, std::vector<Sound>{GetParam().received});
  EXPECT_TRUE(f.terminal.presented().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, ConsoleSound,
    ::testing::Values(
        SoundCase{"ErrorToneIs200HzForTwoTicks", [](TextConsole& c) { c.errorTone(); },
                  Sound{Sound::Kind::Tone, 200, 2}},
        SoundCase{"ToneKeepsAFractionOfATick", [](TextConsole& c) { c.tone(125, 0.1); },
                  Sound{Sound::Kind::Tone, 125, 0.1}},
        SoundCase{"BeepIsTheBell", [](TextConsole& c) { c.beep(); }, Sound{Sound::Kind::Bell}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace qv::testing
