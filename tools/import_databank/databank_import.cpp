// Running every derivation and writing its table.
#include "import_databank/databank_import.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "common/award_tables.h"
#include "data/leader_categories.h"
#include "import_databank/awards.h"
#include "import_databank/career_leaders.h"
#include "import_databank/league_leaders.h"
#include "import_databank/printing_tables.h"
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

  // Each derived table is written under its name in data/; the players table names everyone
  // in the tables of players.
  std::vector<Table> ofPlayers;
  const auto write = [&](const std::string& name, Table table) {
    writeTsv(dataDirectory / name, table);
    if (std::find(table.columns.begin(), table.columns.end(), "player_id") != table.columns.end())
      ofPlayers.push_back(std::move(table));
  };
  // Each category's leaders: in the table of its award file, or among those of the
  // categories only the honours file keeps.
  std::map<std::string_view, std::vector<AwardEntry>> leaders;
  std::vector<std::pair<const LeaderCategory*, std::vector<AwardEntry>>> ofHonoursFile;
  for (const LeaderCategory& category : kLeaderCategories) {
    leaders[category.code] = leagueLeaders(sources, category);
    if (keptInHonoursFile(category))
      ofHonoursFile.emplace_back(&category, leaders[category.code]);
    else
      write(awardTableOf(category.awardFile), awardTable(leaders[category.code]));
  }
  write(std::string(kLeagueLeadersTable), leagueLeadersTable(ofHonoursFile));
  write("cy_young_award.tsv", awardTable(cyYoungWinners(sources)));
  write("most_valuable_players.tsv", awardTable(mostValuablePlayers(sources)));
  write("career_home_run_leaders.tsv", awardTable(careerHomeRunLeaders(sources)));
  write("hall_of_fame.tsv", awardTable(hallOfFameMembers(sources)));
  write("rookies_of_the_year.tsv", awardTable(rookiesOfTheYear(sources)));
  write("world_series_mvps.tsv", awardTable(worldSeriesMvps(sources)));
  write("major_league_leaders.tsv", awardTable(majorLeagueLeaders(leaders)));
  write("triple_crowns.tsv", tripleCrownsTable(leaders));
  write("gold_gloves.tsv", goldGlovesTable(sources));
  write("perfect_games.tsv", perfectGamesTable(sources));
  write("career_leaders.tsv", careerLeadersTable(sources));
  write("world_series.tsv", worldSeriesTable(sources));
  write("pennant_winners.tsv", pennantWinnersTable(sources));
  std::vector<const Table*> naming;
  for (const Table& table : ofPlayers) naming.push_back(&table);
  const Table players = playersTable(sources, naming);
  writeTsv(dataDirectory / "players.tsv", players);
  writeLines(dataDirectory / "all_time_leaders.txt", allTimeLeaderLines(sources));
  // The printing's own tables hold the cards of the players the honours name, too.
  std::set<std::string> named;
  for (const auto& row : players.rows) named.insert(row[players.column("player_id")]);
  for (const NamedTable& table : printingTables(sources, named))
    writeTsv(dataDirectory / table.file, table.table);
}

}  // namespace qv::tools
