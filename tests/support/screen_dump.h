// Screens as readable text: 25 rows of glyphs, then 25 rows of colour letters with a key
// that names each letter's colours, in the order the letters first appear.
#pragma once

#include <string>

#include "screen/cell_grid.h"

namespace qv::testing {

std::string dumpScreen(const CellGrid& grid);

// The text of row `row` (1-25) as UTF-8, all 80 columns.
std::string screenRow(const CellGrid& grid, int row);

// The text of columns [column, column + length) of `row`.
std::string screenText(const CellGrid& grid, int row, int column, int length);

}  // namespace qv::testing
