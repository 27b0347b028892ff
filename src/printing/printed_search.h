// The player search printed: the master award file's rows that the search screen finds, the
// honours file's rows of the same players or years beside them, and --all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "printing/honours.h"
#include "printing/output_format.h"
#include "printing/printed_table.h"

namespace qv {

struct SearchQuery {
  std::string text;    // UTF-8, as typed; a year prefix, a last-name prefix or a full name
  bool exact = false;  // a last name alone matches whole
  bool all = false;    // every award, whatever the text
};

// The rows found, in index order, the honours file's rows after those of their year. A
// name search that finds several players has its text grouped by player, each group under
// his name and id. A data fault is a DataFileFailure naming the file.
PrintedTable searchTable(const DataDirectory& directory, const SearchQuery& query,
                         const Honours& honours);

// Groups the rows by player, in the order each first appears, under a heading each, when
// more than one player is among them.
void groupByPlayer(PrintedTable& table);

// Whether the query is read as a year (as the search screen reads it).
bool isYearQuery(std::string_view query);

}  // namespace qv
