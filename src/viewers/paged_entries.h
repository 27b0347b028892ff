// The entry loop the paged viewers share: one entry per row of the list area, the page
// prompt after every full page and after the blank entry past the last.
#pragma once

#include <functional>

#include "screen/screen_layout.h"

namespace qv {

struct Session;

enum class EndMarkerPlacement {
  OverEntryPastLast,         // on the row of the blank entry count + 1
  BelowLastEntry,            // on the row below entry count, which moves the rest down
  BelowLastEntryOrFirstRow,  // the same, and for an empty list below the blank entry 1
};

struct PagedEntries {
  int pageSize = kEntriesPerPage;
  EndMarkerPlacement marker = EndMarkerPlacement::OverEntryPastLast;
  std::function<void(int index, int row)> printEntry;  // index may be count + 1
};

// Runs entries 1 to the pager's count + 1 from the area's top row with the pager's count set by the
// caller, until Esc at the page prompt; then the whole screen is the scrolling area again.
void pageThroughEntries(Session& session, const PagedEntries& entries);

}  // namespace qv
