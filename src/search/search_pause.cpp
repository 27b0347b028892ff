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
  blankStatusRow(console, color::kBrightWhite, color::kRed);
  console.writeText("Press ");
  console.setForeground(color::kYellow);
  console.writeText("Esc");
  console.setForeground(color::kBrightWhite);
  console.writeText(" to quit viewing, any other key to continue...");
  session.state.lastKey = console.waitKey();
  console.setColors(color::kBlack, color::kWhite);
  if (session.state.lastKey == std::string(1, key::kEsc))
    return;

  session.search.linesOnPage = 0;
  blankStatusRow(console, color::kBlack, color::kWhite);
  writeSearchStatusLine(console, session.search.query);
  console.setColors(color::kBlack, color::kWhite);
  console.setScrollArea(kListTopRow, kListBottomRow);
  console.clearScrollArea();
}

}  // namespace qv
