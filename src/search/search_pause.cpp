// The pause after every full page of result lines.
#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "search/index_scan.h"
#include "search/search_bars.h"
#include "session/session.h"

namespace qv {

void searchPause(Session& session) {
  TextConsole& console = session.console;
  console.resetScrollArea();
  blankStatusRow(console, ColourRole::kStatusBar);
  console.writeText("Press ");
  console.setForeground(ColourRole::kStatusKey);
  console.writeText("Esc");
  console.setForeground(ColourRole::kStatusBar);
  console.writeText(" to quit viewing, any other key to continue...");
  session.state.lastKey = console.waitKey();
  console.setColors(ColourRole::kListText);
  if (session.state.lastKey == std::string(1, key::kEsc))
    return;

  session.search.linesOnPage = 0;
  blankStatusRow(console, ColourRole::kListText);
  writeSearchStatusLine(console, session.search.query);
  console.setColors(ColourRole::kListText);
  console.setScrollArea(kListTopRow, kListBottomRow);
  console.clearScrollArea();
}

}  // namespace qv
