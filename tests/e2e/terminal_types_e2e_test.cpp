// Terminal types in the real program: those it cannot drive are refused untouched, on a
// terminal without colours (or with NO_COLOR) each cell looks as its colour role says, and
// the bright colours go out as the terminal type has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "e2e/program_run.h"
#include "e2e/robustness_steps.h"
#include "support/golden.h"
#include "support/pty/screen_reading.h"
#include "support/sample_data.h"
#include "support/screen_dump.h"

namespace qv::testing {
namespace {

struct Refusal {
  std::string term;  // empty: TERM is not set
  std::string message;
};

TEST(TerminalTypesE2e, ATerminalItCannotDriveIsRefusedInOneLineAndLeftUntouched) {
  const Refusal refusals[] = {
      {"dumb",
       "quorvandellist: cannot drive the terminal TERM=dumb: its terminfo entry has no cursor "
       "addressing (cup)\n"},
      {"no-such-terminal-type",
       "quorvandellist: cannot drive the terminal TERM=no-such-terminal-type: no terminfo "
       "entry describes it\n"},
      {"", "quorvandellist: cannot drive the terminal: TERM is not set\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE("TERM=" + refusal.term);
    SampleData data;
    RunOptions options;
    options.term = refusal.term;
    ProgramRun run(data.arguments(), options);
    EXPECT_EQ(run.waitForExit(), 2);
    EXPECT_EQ(run.errorOutput(), refusal.message);
    EXPECT_EQ(run.output(), "") << "the terminal was touched";
    EXPECT_TRUE(sameTtyModes(run.ttyModes(), run.ttyModesAtStart()));
  }
}

// The attributes of the screen's 80 x 25 cells, where the program stands it, in the layout
// of the golden screens; a cell in a colour is named so, which no monochrome screen should
// have.
std::string monochromeDump(const ProgramRun& run) {
  const pty::ScreenCorner corner = pty::centredCorner(run.rows(), run.columns());
  return dumpStyledScreen([&](int row) { return run.screenRowText(row); },
                          [&](int row, int column) {
                            const TerminalCell cell =
                                run.cell(corner.row + row - 1, corner.column + column - 1);
                            std::string style = cell.bold ? "bold" : "";
                            if (cell.reverse)
                              style += style.empty() ? "reverse" : " reverse";
                            if (cell.blink)
                              style += style.empty() ? "blinking" : " blinking";
                            if (cell.foreground != -1 || cell.background != -1)
                              style += " in colour";
                            return style.empty() ? std::string("plain") : style;
                          });
}

// Where `output` sets a colour: an SGR sequence with a parameter from 30 to 49 or 90 to 107.
bool setsAColour(const std::string& output) {
  for (const std::string& sgr : matchesIn(output, std::regex("\x1b\\[[0-9;]*m"))) {
    for (const std::string& parameter : matchesIn(sgr.substr(2), std::regex("[0-9]+"))) {
      const int value = std::stoi(parameter);
      if ((value >= 30 && value <= 49) || (value >= 90 && value <= 107))
        return true;
    }
  }
  return false;
}

struct Monochrome {
  const char* name;
  std::string term;
  std::vector<std::string> environment;
  int rows = 25;
  int columns = 80;
};

TEST(TerminalTypesE2e, WithoutColoursTheBarsStandOutReversedAsAWhole) {
  const Monochrome cases[] = {
      {"TERM=vt100", "vt100", {}},
      {"TERM=xterm-mono", "xterm-mono", {}},
      {"NO_COLOR=1", "xterm-256color", {"NO_COLOR=1"}},
      {"TERM=vt100 in 120 x 40", "vt100", {}, 40, 120},
      {"NO_COLOR=1 in 120 x 40", "xterm-256color", {"NO_COLOR=1"}, 40, 120},
  };
  for (const Monochrome& test : cases) {
    SCOPED_TRACE(test.name);
    SampleData data;
    RunOptions options;
    options.term = test.term;
    options.environment = test.environment;
    options.rows = test.rows;
    options.columns = test.columns;
    ProgramRun run(data.arguments(), options);
    ASSERT_TRUE(goTo(run, Place::Menu)) << run.screenText();
    run.settle();
    expectGoldenText(monochromeDump(run), "monochrome_main_menu.txt");
    const pty::ScreenCorner corner = pty::centredCorner(test.rows, test.columns);
    for (int column = 27; column <= 52; ++column) {  // "1. World Series Results "
      EXPECT_TRUE(run.cell(corner.row + 6, corner.column + column - 1).reverse)
          << "the highlight bar is not whole at " << column;
    }
    run.type("5");
    ASSERT_TRUE(run.waitForScreenText(25, kPagePrompt)) << run.screenText();
    expectGoldenText(monochromeDump(run), "monochrome_hall_of_fame.txt");
    EXPECT_FALSE(setsAColour(run.output()));
  }
}

// The SGR parameters that `output` sends, each on its own; the colour numbers of 38;5;N and
// 48;5;N are left out, so that a 1 among them is bold.
std::vector<int> sgrParameters(const std::string& output) {
  std::vector<int> parameters;
  for (const std::string& sgr : matchesIn(output, std::regex("\x1b\\[[0-9;]*m"))) {
    const std::vector<std::string> numbers = matchesIn(sgr.substr(2), std::regex("[0-9]+"));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const int value = std::stoi(numbers[i]);
      parameters.push_back(value);
      if ((value == 38 || value == 48) && i + 2 < numbers.size())
        i += 2;
    }
  }
  return parameters;
}

bool sends(const std::vector<int>& parameters, int wanted) {
  return std::find(parameters.begin(), parameters.end(), wanted) != parameters.end();
}

struct BrightColours {
  std::string term;
  bool sixteenColours;  // bright white as SGR 97 and no bold; else white (37) and bold (1)
};

TEST(TerminalTypesE2e, TheBrightColoursAreSentAsTheTerminalTypeHasThem) {
  const BrightColours cases[] = {
      {"xterm-256color", true}, {"xterm-16color", true}, {"xterm", false}};
  for (const BrightColours& test : cases) {
    SCOPED_TRACE("TERM=" + test.term);
    SampleData data;
    RunOptions options;
    options.term = test.term;
    ProgramRun run(data.arguments(), options);
    ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.errorOutput();
    run.settle();
    expectScreen(run.grid(), "shell_welcome_continue");  // bold read as the bright colour
    const TerminalCell title = run.cell(1, 21);          // bright white on red
    const std::vector<int> parameters = sgrParameters(run.output());
    if (test.sixteenColours) {
      EXPECT_EQ(title.foreground, 15);
      EXPECT_FALSE(title.bold);
      EXPECT_TRUE(sends(parameters, 97));
      EXPECT_FALSE(sends(parameters, 1)) << "bold, where the bright colours are there";
    } else {
      EXPECT_EQ(title.foreground, 7);
      EXPECT_TRUE(title.bold);
      EXPECT_TRUE(sends(parameters, 1));
      EXPECT_FALSE(sends(parameters, 97)) << "a bright colour the terminal does not have";
    }
  }
}

TEST(TerminalTypesE2e, AnEmptyNoColorKeepsTheColours) {
  SampleData data;
  RunOptions options;
  options.environment = {"NO_COLOR="};
  ProgramRun run(data.arguments(), options);
  ASSERT_TRUE(run.waitForText(25, kContinuePrompt));
  run.settle();
  expectScreen(run.grid(), "shell_welcome_continue");
}

}  // namespace
}  // namespace qv::testing
