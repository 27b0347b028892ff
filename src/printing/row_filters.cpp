// Narrowing the printed rows by what their facts say.
#include "printing/row_filters.h"

#include <algorithm>
#include <charconv>

#include "printing/team_names.h"

namespace qv {

namespace {
std::optional<int> yearOf(std::string_view text) {
  int year = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return year;
}

// The filters made ready for the rows: the clubs the teams name looked up once.
struct Narrowing {
  const RowFilters& filters;
  const std::vector<const HonoursClub*>& clubs;
};

bool inSomeSpan(const Narrowing& n, int first, int last) {
  return std::any_of(n.filters.years.begin(), n.filters.years.end(), [&](const YearSpan& span) {
    return span.first <= last && first <= span.last;
  });
}

// Whether a club of the row is one of the clubs named, in a season of the row.
bool ofSomeClub(const Narrowing& n, const RowFacts& facts, int first, int last) {
  for (std::size_t t = 0; t < facts.teams.size(); ++t) {
    const std::string_view city = t < facts.cities.size() ? facts.cities[t] : std::string_view();
    if (std::any_of(n.clubs.begin(), n.clubs.end(), [&](const HonoursClub* club) {
          return isClubOf(*club, facts.teams[t], city, first, last);
        }))
      return true;
  }
  return false;
}

// The cheap tests first: the award and the league; the seasons only where a filter needs them.
bool passes(const RowFacts& facts, const Narrowing& n) {
  const RowFilters& filters = n.filters;
  if (!filters.awards.empty() &&
      std::find(filters.awards.begin(), filters.awards.end(), facts.award) == filters.awards.end())
    return false;
  if (!filters.leagues.empty() &&
      std::none_of(filters.leagues.begin(), filters.leagues.end(),
                   [&](char league) { return facts.leagues.find(league) != std::string::npos; }))
    return false;
  if (filters.years.empty() && filters.teams.empty())
    return true;
  const std::optional<int> first = yearOf(facts.year);
  const std::optional<int> last = facts.lastYear == 0 ? first : std::optional<int>(facts.lastYear);
  if (!first || !last)
    return false;
  if (!filters.years.empty() && !inSomeSpan(n, *first, *last))
    return false;
  return filters.teams.empty() || ofSomeClub(n, facts, *first, *last);
}
}  // namespace

bool anyFilter(const RowFilters& filters) {
  return !filters.years.empty() || !filters.leagues.empty() || !filters.teams.empty() ||
         !filters.awards.empty();
}

std::string unappliedFilter(const RowFilters& filters, const ListFilters& applies) {
  if (!filters.years.empty() && !applies.year)
    return filters.yearOption;
  if (!filters.leagues.empty() && !applies.league)
    return "--league";
  if (!filters.teams.empty() && !applies.team)
    return "--team";
  if (!filters.awards.empty() && !applies.award)
    return "--award";
  return "";
}

TeamsNamed clubsOfTeams(const RowFilters& filters, const Honours& honours) {
  TeamsNamed named;
  for (const std::string& team : filters.teams) {
    const std::vector<const HonoursClub*> clubs = clubsNamed(honours, team);
    if (clubs.empty()) {
      named.unknown = UnknownTeam{team, closestNames(team, teamNameCandidates(honours))};
      return named;
    }
    named.clubs.insert(named.clubs.end(), clubs.begin(), clubs.end());
  }
  return named;
}

std::vector<std::size_t> rowsPassing(const std::vector<RowFacts>& facts, const RowFilters& filters,
                                     const std::vector<const HonoursClub*>& clubs) {
  const Narrowing narrowing{filters, clubs};
  std::vector<std::size_t> passing;
  passing.reserve(facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (!anyFilter(filters) || passes(facts[i], narrowing))
      passing.push_back(i);
  }
  return passing;
}

}  // namespace qv
