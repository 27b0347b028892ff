// A list as it is printed: title, column heads and rows, each row with the fields the screen
// shows, the values of the machine formats and the facts the filters test; and the rows of a
// list before they are made, so that only those printed are.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/row_fields.h"

namespace qv {

// What the filters test of a row.
struct RowFacts {
  std::string year;                   // "1941"; empty for a row of no year
  std::string leagues;                // the league letters the row belongs to: "A", "N", "AN"
  std::vector<std::string> teams;     // the full nicknames of its clubs
  std::string_view award;             // the code of its award (awardKinds()); empty for none
  std::string playerId;               // empty when the row has no player, or his is not known
  std::vector<std::string> cities{};  // beside `teams`, the clubs' cities where the row has them
  int lastYear = 0;  // of a row of several seasons, its last (`year` its first); else 0
};

struct PrintedRow {
  RowFields shown;                  // as the screen shows it, in code page 437
  std::vector<std::string> values;  // one per column of the table, in UTF-8; empty is null
  RowFacts facts;
  std::string heading;  // in text, a line above the row where it begins a group (differs
                        // from the heading of the row before)
};

struct PrintedTable {
  std::string title;                      // in plain words; none when empty
  std::vector<PlacedText> heads;          // the column heads, as the screen places them
  std::vector<std::string_view> columns;  // the names of the values
  std::vector<PrintedRow> rows;
  std::vector<RowFields> textLines;  // when not empty, what the text shows in place of the rows
  std::vector<PlacedText> notes;     // lines under the rows, in text only
  // Beside `notes`, which rows need each (none, or a null one: every row): a note prints
  // where a printed row needs it (keepNeededNotes).
  std::vector<std::function<bool(const PrintedRow& row)>> noteNeeds;
  std::vector<std::shared_ptr<const std::string>> texts;  // what heads made here point into
};

// What a row is made with: the fields the screen shows (text), the values under the columns
// (the machine formats, and the text's headings of groups).
struct RowParts {
  bool shown = true;
  bool values = true;
};

// A table whose rows are not made yet: the facts of each, which the filters and a count
// need, and the maker of row `i` from its facts, which only a printed row needs.
struct PendingTable {
  PrintedTable table;  // everything but the rows
  std::vector<RowFacts> facts;
  std::function<PrintedRow(std::size_t i, RowFacts facts, RowParts parts)> makeRow;
};

// Whether a field the row shows ends with `mark` ("*", "(a)"): the rows a note of that mark
// explains.
bool showsMark(const PrintedRow& row, std::string_view mark);

// The table's notes without those that none of its rows needs.
void keepNeededNotes(PrintedTable& table);

// A title of the screens in plain words: "* * * M V P---A M E R I C A N  L E A G U E * * *"
// is "MVP - AMERICAN LEAGUE".
std::string plainWords(std::string_view spacedTitle);

}  // namespace qv
