// One printing command whole: a list or the search, narrowed by the filters, printed in a
// format or counted. The one path: the parts of the files the job needs are read, the facts
// of the rows filtered, the rows kept made, then laid out (or counted, no row made).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "data/honours.h"
#include "printing/output_format.h"
#include "printing/printed_list_table.h"
#include "printing/printed_search.h"
#include "printing/row_filters.h"

namespace qv {

struct PrintJob {
  const PrintedListEntry* list = nullptr;  // nullptr: the search, or the cards
  std::string player;                      // not empty: the cards of the players of that name
  SearchQuery search;
  RowFilters filters;
  bool count = false;  // the number of rows in place of the rows
  OutputFormat format = OutputFormat::Text;
};

struct PrintedJob {
  // The rows in the job's format; where none passes, the format's empty answer: nothing in
  // text, the header line in TSV and CSV, [] in JSON; with a count, the number.
  std::string output;
  std::size_t rows = 0;   // printed or counted
  std::size_t found = 0;  // before the filters: the list's rows, or those the search found
  std::optional<UnknownTeam> unknownTeam;  // a usage error: nothing is printed
};

// The parts of the honours file the job reads: what its rows' facts, and, where it prints
// them, its rows need. A list of the screens printed as text, or counted, needs none.
HonoursParts honoursPartsOf(const PrintJob& job);

// The job's rows as its format prints them, filtered, in a table; the search's text grouped
// by player. A data fault is a DataFileFailure naming the file.
PrintedTable printedTable(const DataDirectory& directory, const PrintJob& job);

// The output of the job. A data fault is a DataFileFailure naming the file.
PrintedJob runPrintJob(const DataDirectory& directory, const PrintJob& job);

// What can narrow the rows of the cards: their seasons' years, leagues and clubs.
ListFilters cardFilters();

// The list of that name in `format`, whole; nothing when no list has that name.
std::optional<std::string> printedList(const DataDirectory& directory, std::string_view name,
                                       OutputFormat format);

// The search for `query` in `format`; nothing when no award matches.
std::optional<std::string> printedSearch(const DataDirectory& directory, std::string_view query,
                                         OutputFormat format);

}  // namespace qv
