// The index scan: prefix matching of years and last names, in index order.
#include "search/index_scan.h"

#include "session/session.h"

namespace qv {

bool entryMatches(const IndexEntry& entry, std::string_view capitalQuery, QueryKind kind) {
  const std::string_view field =
      kind == QueryKind::Year ? fixedView(entry.year) : fixedView(entry.lastName);
  // substr keeps the whole field when the query is longer, and then the lengths differ.
  return field.substr(0, capitalQuery.size()) == capitalQuery;
}

int nextMatch(const NameYearIndex& index, std::string_view capitalQuery, QueryKind kind,
              int after) {
  for (int entry = after + 1; entry <= index.entryCount; ++entry) {
    if (entryMatches(index.entries[entry], capitalQuery, kind))
      return entry;
  }
  return 0;
}

void scanIndex(Session& session, AwardFile& masterFile) {
  SearchState& search = session.search;
  const std::string capitalQuery = upperCased(search.query);
  const std::string escape(1, key::kEsc);
  for (int entry = nextMatch(session.index, capitalQuery, search.kind, 0); entry != 0;
       entry = nextMatch(session.index, capitalQuery, search.kind, entry)) {
    search.entryNumber = entry;
    printResultLine(session, masterFile);
    if (session.state.lastKey == escape)
      return;
  }
}

}  // namespace qv
