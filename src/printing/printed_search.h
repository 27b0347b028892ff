// The player search printed: the master award file's rows that the search screen finds, the
// honours file's league leaders of the same players or years beside them, and --all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_directory.h"
#include "data/honours.h"
#include "printing/printed_table.h"

namespace qv {

struct SearchQuery {
  std::string text;    // UTF-8, as typed; a year prefix, a last-name prefix or a full name
  bool exact = false;  // a last name alone matches whole
  bool all = false;    // every award, whatever the text
  std::vector<std::string>
      playerIds{};  // when given: the awards of these players, whatever the text
};

// The rows found, in index order, the honours file's leaders after the index's rows of their
// year. A full name is matched against the names of `honours`, whose awards' and players'
// parts it needs; the rows are made while `honours` lives. A data fault is a
// DataFileFailure naming the file.
PendingTable searchRows(const DataDirectory& directory, const SearchQuery& query,
                        const Honours& honours);

// Whether a query of that text matches rows by their players' names in full, beyond the
// beginning of their last names that the index holds.
bool matchesFullNames(const SearchQuery& query);

// The players' names closest to a name query that found nothing (closestNames): for a last
// name, the last names of the players ("Gehrig (Lou)"); for a full name, in either order,
// their full names ("Ted Williams"). Nothing for a year or every award. Needs the players
// of `honours`.
std::vector<std::string> closestPlayerNames(const Honours& honours, const SearchQuery& query);

// Groups the rows by player, in the order each first appears, under a heading each, when
// more than one player is among them.
void groupByPlayer(PrintedTable& table);

// Whether the query is read as a year (as the search screen reads it).
bool isYearQuery(std::string_view query);

}  // namespace qv
