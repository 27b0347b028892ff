// The pennant winners: the champion of each league and season, with its won-lost record.
#include <algorithm>

#include "import_databank/display_text.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

Table pennantWinnersTable(const ImportSources& sources) {
  Table table{{"year", "league", "team", "wins", "losses", "team_id"}, {}};
  // The teams are ordered by year and team id; the American League's champion comes first.
  for (const std::string league : {"AL", "NL"})
    for (const auto& [key, team] : sources.databank.teams) {
      const auto& [year, teamId] = key;
      if (!team.wonPennant || team.league != league || year < kFirstSeason || year > kLastSeason)
        continue;
      table.rows.push_back({std::to_string(year), leagueLetter(league),
                            teamText(sources.databank, sources.facts, year, teamId),
                            std::to_string(team.wins), std::to_string(team.losses), teamId});
    }
  std::stable_sort(table.rows.begin(), table.rows.end(),
                   [](const auto& a, const auto& b) { return a[0] < b[0]; });
  return table;
}

}  // namespace qv::tools
