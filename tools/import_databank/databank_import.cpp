// Running every derivation and writing its table.
#include "import_databank/databank_import.h"

#include <fstream>
#include <stdexcept>

#include "import_databank/awards.h"
#include "import_databank/league_leaders.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

namespace {
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

void importDatabank(const std::filesystem::path& databankDirectory,
                    const std::filesystem::path& dataDirectory) {
  const Databank databank = loadDatabank(databankDirectory);
  const HandFacts facts = loadHandFacts(dataDirectory / "hand");
  const ImportSources sources = importSourcesOf(databank, facts);

  const auto homeRuns = homeRunLeaders(sources);
  const auto runsBattedIn = runsBattedInLeaders(sources);
  const auto batting = battingChampions(sources);
  writeTsv(dataDirectory / "home_run_leaders.tsv", awardTable(homeRuns));
  writeTsv(dataDirectory / "cy_young_award.tsv", awardTable(cyYoungWinners(sources)));
  writeTsv(dataDirectory / "batting_champions.tsv", awardTable(batting));
  writeTsv(dataDirectory / "most_valuable_players.tsv", awardTable(mostValuablePlayers(sources)));
  writeTsv(dataDirectory / "runs_batted_in_leaders.tsv", awardTable(runsBattedIn));
  writeTsv(dataDirectory / "career_home_run_leaders.tsv",
           awardTable(careerHomeRunLeaders(sources)));
  writeTsv(dataDirectory / "hall_of_fame.tsv", awardTable(hallOfFameMembers(sources)));
  writeTsv(dataDirectory / "rookies_of_the_year.tsv", awardTable(rookiesOfTheYear(sources)));
  writeTsv(dataDirectory / "world_series_mvps.tsv", awardTable(worldSeriesMvps(sources)));
  writeTsv(dataDirectory / "era_leaders.tsv", awardTable(earnedRunAverageLeaders(sources)));
  writeTsv(dataDirectory / "major_league_leaders.tsv",
           awardTable(majorLeagueLeaders(batting, homeRuns, runsBattedIn)));
  writeTsv(dataDirectory / "world_series.tsv", worldSeriesTable(sources));
  writeTsv(dataDirectory / "perfect_games.tsv", perfectGamesTable(sources));
  writeLines(dataDirectory / "all_time_leaders.txt", allTimeLeaderLines(sources));
}

}  // namespace qv::tools
