// The player search's state: the query and its counters.
#pragma once

#include <string>

namespace qv {

enum class QueryKind { Year, Name };

struct SearchState {
  std::string query;
  QueryKind kind = QueryKind::Name;
  int matchCount = 0;
  int linesOnPage = 0;
  int entryNumber = 0;
};

}  // namespace qv
