// The places a robustness test brings a run to, and the checks they share.
#include "e2e/robustness_steps.h"

#include <gtest/gtest.h>

namespace qv::testing {

const char* nameOf(Place place) {
  switch (place) {
    case Place::Menu:
      return "a menu";
    case Place::List:
      return "a list";
    case Place::SearchPrompt:
      return "the search prompt while typing";
    case Place::Farewell:
      return "the farewell";
  }
  return "";
}

bool goTo(ProgramRun& run, Place place) {
  if (!run.waitForScreenText(25, kContinuePrompt))
    return false;
  run.type(" ");
  if (!run.waitForScreenText(5, kMainCaption))
    return false;
  switch (place) {
    case Place::Menu:
      return true;
    case Place::List:
      run.type("1");
      return run.waitForScreenText(25, kPagePrompt);
    case Place::SearchPrompt:
      run.type("7");
      if (!run.waitForScreenText(19, "Enter last name or year:"))
        return false;
      run.type("RU");
      return run.waitForScreenText(19, "RU");
    case Place::Farewell:
      run.type("8");
      if (!run.waitForScreenText(10, "Are you sure"))
        return false;
      run.type("y");
      return run.waitForScreenText(14, "Thank you for using");
  }
  return false;
}

void expectTerminalRestored(ProgramRun& run) {
  EXPECT_TRUE(sameTtyModes(run.ttyModes(), run.ttyModesAtStart()));
  EXPECT_TRUE(run.cursorVisible());
  EXPECT_FALSE(run.alternateScreen());
  EXPECT_EQ(run.bytesForKey(VTERM_KEY_UP), "\x1b[A");
}

std::vector<std::string> matchesIn(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
       match != std::sregex_iterator(); ++match)
    found.push_back(match->str());
  return found;
}

bool showsSizeMessage(const ProgramRun& run, int rows, int columns) {
  const std::string has = std::to_string(columns) + " x " + std::to_string(rows);
  const std::string screen = run.screenText();
  return screen.find("80 x 25") != std::string::npos && screen.find(has) != std::string::npos;
}

}  // namespace qv::testing
