// The award list viewer: heading, one AwardList row per screen row, the end marker.
#include "viewers/award_list_viewer.h"

#include <string>

#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"
#include "viewers/award_rows.h"
#include "viewers/paged_entries.h"

namespace qv {

namespace {
constexpr int kTitleColumn = 17;

void drawListHeading(TextConsole& console, const AwardListView& list) {
  drawTitleBar(console, list.title, kTitleColumn);
  console.setColors(ColourRole::kListText);
  console.moveCursor(3, 1);
  console.writeText(list.header);
  console.moveCursor(4, 1);
  console.writeText(std::string(kScreenColumns, kDoubleRule));
}
}  // namespace

void loadListOfView(const DataDirectory& directory, const AwardListView& view, AwardList& list,
                    AwardFileAccess access) {
  loadAwardList(directory, view.fileName, view.filterField, view.filterLetter,
                view.secondFilterLetter, list, access);
}

RowFields awardRowFields(const AwardListView& view, const AwardRow& entry) {
  const auto& c = view.columns;
  if (view.layout == ListLayout::WorldSeriesMvp) {
    return {fieldAt("year", c[0], entry.year), fieldAt("first_name", c[1], entry.firstName),
            fieldAt("last_name", c[2], entry.lastName), fieldAt("league", c[3], entry.league),
            fieldAt("team", c[4], entry.team)};
  }
  return {fieldAt("year", c[0], entry.year), fieldAt("first_name", c[1], entry.firstName),
          fieldAt("last_name", c[2], entry.lastName), fieldAt("team", c[3], entry.team),
          fieldAt("statistic", c[4], entry.statistic)};
}

void showAwardList(Session& session) {
  const AwardListView& list = session.listView;
  loadListOfView(session.data, list, session.awards);
  session.pager.count = session.awards.count;
  session.console.clearScreen();
  drawListHeading(session.console, list);

  PagedEntries entries;
  entries.marker = list.layout == ListLayout::WorldSeriesMvp
                       ? EndMarkerPlacement::BelowLastEntryOrFirstRow
                       : EndMarkerPlacement::OverEntryPastLast;
  entries.printEntry = [&session, &list](int index, int row) {
    session.console.moveCursor(row, 1);
    writeRowFields(session.console, awardRowFields(list, awardRowOrBlank(session.awards, index)));
  };
  pageThroughEntries(session, entries);

  resetAwardList(session.awards);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

}  // namespace qv
