// The World Series results, each text fitted to the column it is shown in.
#include <stdexcept>

#include "import_databank/display_text.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

namespace {

struct Club {
  std::string city;
  std::string nickname;
};

Club clubOf(const ImportSources& sources, int year, const std::string& teamId,
            std::size_t cityWidth, std::size_t nicknameWidth) {
  const std::string& name = sources.databank.team(year, teamId).name;
  return {fitted(cityOf(sources.facts, name), cityWidth, sources.facts.cityShortForms, "the city"),
          fitted(nicknameOf(sources.facts, name), nicknameWidth, sources.facts.nicknameShortForms,
                 "the nickname")};
}

}  // namespace

Table worldSeriesTable(const ImportSources& sources) {
  Table table{
      {"year", "winner_city", "winner_team", "loser_city", "loser_team", "games", "winner_league"},
      {}};
  for (const SeriesLine& s : sources.databank.series) {
    if (s.round != "WS" || s.year < 1903 || s.year > kLastSeason)
      continue;
    // The widths of the columns the results are shown in; the winner's city column has no
    // blank of its own before the nickname, so it keeps one.
    const auto& widths = kWorldSeriesFieldWidths;
    const Club winner = clubOf(sources, s.year, s.winnerId, widths[1] - 1, widths[2]);
    const Club loser = clubOf(sources, s.year, s.loserId, widths[3], widths[4]);
    const auto tie = sources.facts.worldSeriesTies.find(s.year);
    const int ties = tie != sources.facts.worldSeriesTies.end() ? tie->second : s.ties;
    std::string games = std::to_string(s.wins);
    games.append("-").append(std::to_string(s.losses));
    if (ties > 0)
      games.append("-").append(std::to_string(ties));
    table.rows.push_back({std::to_string(s.year), winner.city, winner.nickname, loser.city,
                          loser.nickname, games, leagueLetter(s.winnerLeague)});
  }
  return table;
}

}  // namespace qv::tools
