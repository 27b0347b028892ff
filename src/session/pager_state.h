// The paging position shared by a paged viewer and the page prompt.
#pragma once

#include "screen/screen_layout.h"

namespace qv {

struct PagerState {
  int index = 0;             // entry printed last; 0 before the first
  int count = 0;             // entries loaded
  int pageLines = 0;         // entries on the current page
  int row = kListTopRow;     // screen row of the next entry
  bool leadersStep = false;  // set while the all-time leaders text is shown
};

}  // namespace qv
