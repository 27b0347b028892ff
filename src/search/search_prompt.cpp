// The query entry screen with its two panels, and the search-again question on row 25.
#include "search/search_prompt.h"

#include "screen/frame.h"
#include "search/search_bars.h"
#include "session/session.h"

namespace qv {

namespace {
struct PromptLine {
  int row;
  const char* text;
};

constexpr int kPromptTextColumn = 10;
constexpr PromptLine kPromptLines[] = {
    {5, "    Enter a player's full last name for an explicit search"},
    {6, "    or enter fewer letters to scan for all similar names."},
    {8, "    Enter a year (1901 thru 1960) to view all awards"},
    {9, "    given that year."},
    {11, "    Press <Enter> to view all players in data file."},
    {13, "   Only players who have won Baseball awards will be found. "},
};

constexpr FrameBox kUpperPanel{ColourRole::kListText, 4, 14, 8, 63, 73};
constexpr FrameBox kEntryPanel{ColourRole::kListText, 18, 20, 16, 46, 64};
constexpr int kEntryRow = 19;
constexpr int kEntryColumn = 43;

bool isYesOrNo(const std::string& keyString) {
  const std::string answer = upperCased(keyString);
  return answer == "Y" || answer == "N";
}
}  // namespace

void searchPrompt(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kDesktop);
  console.clearScreen();
  writeSearchTitleBar(console);
  drawFrame(console, kUpperPanel);
  drawFrame(console, kEntryPanel);
  console.setColors(ColourRole::kListText);
  for (const PromptLine& line : kPromptLines) {
    console.moveCursor(line.row, kPromptTextColumn);
    console.writeLine(line.text);
  }
  console.moveCursor(kEntryRow, 18);
  console.writeLine("Enter last name or year: ");
  console.setColors(ColourRole::kQueryText);
  console.moveCursor(kEntryRow, kEntryColumn);
  session.search.query = console.readLine();
  console.setColors(ColourRole::kListText);
}

void searchAgainPrompt(Session& session) {
  TextConsole& console = session.console;
  blankStatusRow(console, ColourRole::kStatusBar);
  console.writeText("Search for another player/year (   ) ?");
  console.setForeground(ColourRole::kStatusKey);
  console.moveCursor(kScreenRows, 33);
  console.writeText("Y/N");
  console.setColors(ColourRole::kListText);
  while (true) {
    session.state.lastKey = console.waitKey();
    if (isYesOrNo(session.state.lastKey))
      return;
    console.beep();
  }
}

}  // namespace qv
