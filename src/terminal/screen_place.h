// Where the 80x25 screen stands on a terminal of any size.
#pragma once

#include <algorithm>

#include "screen/cell_grid.h"

namespace qv {

// The 0-based terminal row and column of the screen's top-left cell. Everything drawn of the
// screen goes through it.
struct ScreenPlace {
  int top = 0;
  int left = 0;

  friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

// In the middle of a larger terminal of `rows` and `columns`, rounded down to the top left;
// at the top left of one of the screen's size or smaller.
constexpr ScreenPlace centredPlace(int rows, int columns) {
  return {std::max(0, (rows - kScreenRows) / 2), std::max(0, (columns - kScreenColumns) / 2)};
}

}  // namespace qv
