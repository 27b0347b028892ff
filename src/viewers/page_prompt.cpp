// The page prompt: status row, the wait for PgUp, PgDn or Esc, and the end marker.
#include "viewers/page_prompt.h"

#include <string>

#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"

namespace qv {

namespace {
void drawPromptRow(TextConsole& console) {
  blankStatusRow(console, ColourRole::kStatusBar);
  const auto piece = [&console](ColourRole role, const char* text) {
    console.setForeground(role);
    console.writeText(text);
  };
  piece(ColourRole::kStatusBar, " Press ");
  piece(ColourRole::kStatusKey, "ESC");
  piece(ColourRole::kStatusBar, " for menu,  ");
  piece(ColourRole::kStatusKey, "PgUp-PgDn");
  piece(ColourRole::kStatusBar, " to view records...");
  console.setColors(ColourRole::kListText);
}

void acceptPage(Session& session) {
  session.state.returnToMenu = ReturnToMenu::Ok;
  session.pager.pageLines = 0;
  session.pager.row = kListTopRow;
}

// PgUp is refused exactly while the first page is on screen, whatever the page size.
void answerPageUp(Session& session) {
  PagerState& pager = session.pager;
  if (pager.index - pager.pageLines <= 0) {
    session.console.errorTone();
    return;
  }
  pager.index -= pager.pageLines + (pager.leadersStep ? kLeaderLinesPerPage : kEntriesPerPage);
  acceptPage(session);
}

void answerPageDown(Session& session) {
  if (session.pager.index >= session.pager.count) {
    session.console.errorTone();
    return;
  }
  acceptPage(session);
}

// The capitals copy is what makes Alt+F2 (scan code 105, "i") act as PgUp and Alt+F10
// (113, "q") as PgDn.
void answerKey(Session& session) {
  const std::string pressed = upperCased(session.state.lastKey);
  if (pressed == key::extended(key::kPageUp)) {
    answerPageUp(session);
  } else if (pressed == key::extended(key::kPageDown)) {
    answerPageDown(session);
  } else if (pressed == std::string(1, key::kEsc)) {
    session.state.returnToMenu = ReturnToMenu::Yes;
  }
}
}  // namespace

void pagePrompt(Session& session) {
  TextConsole& console = session.console;
  console.resetScrollArea();
  drawPromptRow(console);
  do {
    session.state.returnToMenu = ReturnToMenu::No;
    session.state.lastKey = console.pollKey();
    if (session.state.lastKey.empty()) {
      console.awaitKey();
      continue;
    }
    answerKey(session);
  } while (session.state.returnToMenu == ReturnToMenu::No);
  console.setScrollArea(kListTopRow, kListBottomRow);
  console.clearScrollArea();
}

void drawEndMarker(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kEndMarker);
  console.moveCursor(session.pager.row, 23);
  console.writeText("          End of Records          ");
  console.setColors(ColourRole::kListText);
}

}  // namespace qv
