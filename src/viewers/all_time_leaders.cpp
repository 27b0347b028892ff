// The all-time leaders viewer: its loader, title bar and line rows.
#include "viewers/all_time_leaders.h"

#include <string>

#include "data/data_files.h"
#include "data/text_field_reader.h"
#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"
#include "viewers/award_rows.h"
#include "viewers/numbered_groups.h"
#include "viewers/paged_entries.h"

namespace qv {

namespace {
const FixedText<kLeaderLineWidth>& leaderLineOrBlank(const LeaderLines& leaders, int index) {
  static const FixedText<kLeaderLineWidth> kBlankLine{};
  if (index < 1 || index > kLeaderLinesCapacity)
    return kBlankLine;
  return leaders.lines[index];
}
}  // namespace

void loadLeaderLines(const DataDirectory& directory, LeaderLines& leaders) {
  leaders.count =
      loadNumberedGroups(directory, data_file::kAllTimeLeaders.opened, kLeaderLinesCapacity,
                         [&leaders](TextFieldReader& reader, int number) {
                           assignFixed(leaders.lines[number], readField(reader, kLeaderLineWidth));
                         });
}

RowFields leaderLineFields(const LeaderLines& leaders, int index) {
  return {fieldAt("line", 2, leaderLineOrBlank(leaders, index))};
}

void showAllTimeLeaders(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kListText);
  loadLeaderLines(session.data, session.leaders);
  session.pager.count = session.leaders.count;
  console.clearScreen();
  drawTitleBar(console, kAllTimeLeadersTitle, 12);
  console.setColors(ColourRole::kListText);

  session.pager.leadersStep = true;
  PagedEntries entries;
  entries.pageSize = kLeaderLinesPerPage;
  entries.marker = EndMarkerPlacement::BelowLastEntry;
  entries.printEntry = [&session](int index, int row) {
    session.console.moveCursor(row, 1);
    writeRowFields(session.console, leaderLineFields(session.leaders, index));
  };
  pageThroughEntries(session, entries);

  session.state.returnToMenu = ReturnToMenu::Yes;
  session.pager.leadersStep = false;
}

}  // namespace qv
