// The filters of the printed rows: years, leagues, clubs, awards. A filter given more than
// once, or with values separated by commas, keeps the rows of any of its values; different
// filters must all hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/honours.h"
#include "printing/printed_list_table.h"
#include "printing/printed_table.h"

namespace qv {

// The seasons `first` to `last`: --year Y is Y to Y.
struct YearSpan {
  int first = 0;
  int last = 0;
};

struct RowFilters {
  std::vector<YearSpan> years;           // of --year and --years alike; empty: every year
  std::string yearOption;                // the first of "--year" and "--years" given, for messages
  std::string leagues;                   // the league letters given, "A", "N" or both; empty: both
  std::vector<std::string> teams;        // as typed; empty: every club
  std::vector<std::string_view> awards;  // award codes (awardKinds()); empty: every award
};

bool anyFilter(const RowFilters& filters);

// The first filter given that cannot narrow a list of `applies` ("--league"), or empty.
std::string unappliedFilter(const RowFilters& filters, const ListFilters& applies);

// A team given that names no club, and the names closest to it that do.
struct UnknownTeam {
  std::string typed;
  std::vector<std::string> closest;
};

// The clubs the filters' teams name, among those of `honours` (which must hold them), or the
// first team that names none: a usage error.
struct TeamsNamed {
  std::vector<const HonoursClub*> clubs;
  std::optional<UnknownTeam> unknown;
};
TeamsNamed clubsOfTeams(const RowFilters& filters, const Honours& honours);

// The rows of `facts` that pass every filter given, by their places; the teams' are those of
// `clubs` (clubsOfTeams).
std::vector<std::size_t> rowsPassing(const std::vector<RowFacts>& facts, const RowFilters& filters,
                                     const std::vector<const HonoursClub*>& clubs);

}  // namespace qv
