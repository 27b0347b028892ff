// The tables of the printing, each under its name in data/.
#include "import_databank/printing_tables.h"

#include "import_databank/season_lines.h"

namespace qv::tools {

std::vector<NamedTable> printingTables(const ImportSources& sources,
                                       const std::set<std::string>& namedPlayers) {
  const std::set<std::string> players = playersWithCards(sources, namedPlayers);
  const std::vector<SeasonLine> lines = seasonLines(sources, players);
  std::vector<NamedTable> tables;
  tables.push_back({"season_lines.tsv", seasonLinesTable(lines)});
  tables.push_back({"biographies.tsv", biographiesTable(sources, players)});
  tables.push_back({"official_figures.tsv", officialFiguresTable(sources, lines)});
  tables.push_back({"standings.tsv", standingsTable(sources)});
  tables.push_back({"franchises.tsv", franchisesTable(sources)});
  return tables;
}

}  // namespace qv::tools
