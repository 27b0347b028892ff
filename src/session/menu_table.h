// The built-in menu table: 29 items of the three menus and the end marker.
#pragma once

#include <array>

#include "data/fixed_text.h"

namespace qv {

constexpr int kMenuLabelWidth = 26;

struct MenuItem {
  int row = 0;
  int column = 0;
  FixedText<kMenuLabelWidth> label{};
};

// Positions 0 to 35: 1-29 the items, 30 the end marker (row 99), the rest unused.
struct MenuTable {
  std::array<MenuItem, 36> items{};
};

}  // namespace qv
