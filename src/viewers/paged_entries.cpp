// The shared entry loop of the award lists, the World Series results and the leaders text.
#include "viewers/paged_entries.h"

#include <string>

#include "session/session.h"
#include "viewers/page_prompt.h"

namespace qv {

namespace {
bool marksEndBelow(EndMarkerPlacement marker, const PagerState& pager) {
  switch (marker) {
    case EndMarkerPlacement::OverEntryPastLast:
      return false;
    case EndMarkerPlacement::BelowLastEntry:
      return pager.index == pager.count;
    case EndMarkerPlacement::BelowLastEntryOrFirstRow:
      return pager.index == pager.count || (pager.count == 0 && pager.index == 1);
  }
  return false;
}
}  // namespace

void pageThroughEntries(Session& session, const PagedEntries& entries) {
  PagerState& pager = session.pager;
  pager.index = 0;
  pager.pageLines = 0;
  pager.row = kListTopRow;
  session.console.setScrollArea(kListTopRow, kListBottomRow);
  while (true) {
    ++pager.index;
    entries.printEntry(pager.index, pager.row);
    if (entries.marker == EndMarkerPlacement::OverEntryPastLast && pager.index > pager.count) {
      drawEndMarker(session);
    } else if (marksEndBelow(entries.marker, pager)) {
      ++pager.row;
      drawEndMarker(session);
    }
    ++pager.row;
    ++pager.pageLines;
    if (pager.pageLines >= entries.pageSize || pager.index > pager.count)
      pagePrompt(session);
    if (pager.index > pager.count || session.state.lastKey == std::string(1, key::kEsc))
      break;
  }
  session.console.resetScrollArea();
}

}  // namespace qv
