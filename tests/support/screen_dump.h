// Screens as readable text: 25 rows of glyphs, then 25 rows of style letters with a key
// that names each letter's colours (or video attributes), in the order the letters first
// appear.
#pragma once

#include <functional>
#include <string>

#include "screen/cell_grid.h"

namespace qv::testing {

std::string dumpScreen(const CellGrid& grid);

// The same layout for any screen of 25 rows of 80 cells: `rowText` gives the glyphs of a
// row, `styleName` the name of a cell's style ("0 on 3", "bold reverse"), which the key
// lists after its letter.
std::string dumpStyledScreen(const std::function<std::string(int row)>& rowText,
                             const std::function<std::string(int row, int column)>& styleName);

// The text of row `row` (1-25) as UTF-8, all 80 columns.
std::string screenRow(const CellGrid& grid, int row);

// The text of columns [column, column + length) of `row`.
std::string screenText(const CellGrid& grid, int row, int column, int length);

}  // namespace qv::testing
