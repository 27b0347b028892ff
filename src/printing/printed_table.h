// A list as it is printed: title, column heads and rows, laid out as aligned plain text or
// as tab-separated values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printing/output_format.h"
#include "screen/row_fields.h"

namespace qv {

struct PrintedTable {
  std::string title;                          // in plain words; none when empty
  std::vector<PlacedText> heads;              // the column heads, as the screen places them
  std::vector<std::string_view> columnNames;  // the header row of tab-separated values
  std::vector<RowFields> rows;                // one per entry, as the screen shows it
  std::vector<PlacedText> notes;              // lines under the rows, in text only
};

// The names of the fields, in order.
std::vector<std::string_view> namesOf(const RowFields& fields);

// The text as `format` lays it out, in UTF-8: every byte of the data files as the glyph
// that code page 437 shows for it, never as a control character. Every line ends in a
// line end.
std::string formatTable(const PrintedTable& table, OutputFormat format);

// A title of the screens in plain words: "* * * M V P---A M E R I C A N  L E A G U E * * *"
// is "MVP - AMERICAN LEAGUE".
std::string plainWords(std::string_view spacedTitle);

}  // namespace qv
