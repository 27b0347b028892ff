// The results screen: title bar, status line, column heads on row 3 and the rule on row 4.
#include "search/results_screen.h"

#include <string>

#include "screen/screen_layout.h"
#include "search/search_bars.h"
#include "session/session.h"

namespace qv {

void drawResultsScreen(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kListText);
  console.clearScreen();
  writeSearchTitleBar(console);
  writeSearchStatusLine(console, session.search.query);
  console.setColors(ColourRole::kListText);
  console.moveCursor(3, 1);
  writePlacedTexts(console, kSearchColumnHeads);
  console.writeLine();
  console.moveCursor(4, 1);
  console.writeLine(std::string(kScreenColumns, kSingleRule));
}

}  // namespace qv
