// The not-found panel: what was not found, and who can be found at all.
#include "search/not_found_screen.h"

#include "screen/frame.h"
#include "search/search_bars.h"
#include "session/session.h"

namespace qv {

namespace {
struct PanelLine {
  int row;
  const char* text;
};

constexpr FrameBox kNotFoundPanel{ColourRole::kListText, 4, 14, 22, 38, 62};
constexpr int kTextColumn = 25;
constexpr int kQueryRow = 9;
constexpr int kQueryColumn = 37;
constexpr PanelLine kAboveQuery[] = {
    {5, "The last name or year shown below"},
    {6, "has not been found. Name or year"},
    {7, "may have been entered incorrectly."},
};
constexpr PanelLine kBelowQuery[] = {
    {11, "Only players who have won an award"},
    {12, "during the years of 1901 to 1960"},
    {13, "can be found in this program."},
};

template <std::size_t N>
void writePanelLines(TextConsole& console, const PanelLine (&lines)[N]) {
  for (const PanelLine& line : lines) {
    console.moveCursor(line.row, kTextColumn);
    console.writeLine(line.text);
  }
}
}  // namespace

void notFoundScreen(Session& session) {
  TextConsole& console = session.console;
  console.beep();
  console.setColors(ColourRole::kDesktop);
  console.clearScreen();
  drawFrame(console, kNotFoundPanel);
  console.setColors(ColourRole::kListText);
  writePanelLines(console, kAboveQuery);
  console.setColors(ColourRole::kQueryText);
  console.moveCursor(kQueryRow, kQueryColumn);
  // Cut at column 80: a longer query would wrap over the panel's lower lines.
  console.writeLine(cutAtRowEnd(session.search.query, kQueryColumn));
  console.setColors(ColourRole::kListText);
  writePanelLines(console, kBelowQuery);
}

}  // namespace qv
