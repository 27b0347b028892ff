// The award list viewer: heading, one AwardList row per screen row, the end marker.
#include "viewers/award_list_viewer.h"

#include <array>
#include <string>

#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"
#include "viewers/award_rows.h"
#include "viewers/paged_entries.h"

namespace qv {

namespace {
constexpr int kTitleColumn = 17;
constexpr std::array<int, 5> kWorldSeriesMvpColumns{10, 21, 31, 50, 64};

void printAwardRow(TextConsole& console, const AwardListView& list, const AwardRow& entry,
                   int row) {
  console.moveCursor(row, 1);
  if (list.layout == ListLayout::WorldSeriesMvp) {
    const auto& c = kWorldSeriesMvpColumns;
    writeFieldAt(console, c[0], entry.year);
    writeFieldAt(console, c[1], entry.firstName);
    writeFieldAt(console, c[2], entry.lastName);
    writeFieldAt(console, c[3], entry.league);
    writeFieldAt(console, c[4], entry.team);
    return;
  }
  const auto& c = list.columns;
  writeFieldAt(console, c[0], entry.year);
  writeFieldAt(console, c[1], entry.firstName);
  writeFieldAt(console, c[2], entry.lastName);
  writeFieldAt(console, c[3], entry.team);
  writeFieldAt(console, c[4], entry.statistic);
}

void drawListHeading(TextConsole& console, const AwardListView& list) {
  drawTitleBar(console, list.title, kTitleColumn);
  console.setColors(color::kBlack, color::kWhite);
  console.moveCursor(3, 1);
  console.writeText(list.header);
  console.moveCursor(4, 1);
  console.writeText(std::string(kScreenColumns, kDoubleRule));
}
}  // namespace

void showAwardList(Session& session) {
  const AwardListView& list = session.listView;
  loadAwardList(session.data, list.fileName, list.filterField, list.filterLetter,
                list.secondFilterLetter, session.awards);
  session.pager.count = session.awards.count;
  session.console.clearScreen();
  drawListHeading(session.console, list);

  PagedEntries entries;
  entries.marker = list.layout == ListLayout::WorldSeriesMvp
                       ? EndMarkerPlacement::BelowLastEntryOrFirstRow
                       : EndMarkerPlacement::OverEntryPastLast;
  entries.printEntry = [&session, &list](int index, int row) {
    printAwardRow(session.console, list, awardRowOrBlank(session.awards, index), row);
  };
  pageThroughEntries(session, entries);

  resetAwardList(session.awards);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

}  // namespace qv
