// The tables that only the printing commands read: a player's card (his season lines, his
// biography and the record books' figures that his lines do not sum to), the standings and
// the franchises, which name no one in the honours file; and the Gold Gloves, whose players
// it names (the import writes them among the honours' tables).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/table_io.h"
#include "import_databank/award_entry.h"

namespace qv::tools {

struct NamedTable {
  std::string file;  // its name in data/
  Table table;
};

// The tables of the cards and the standings, for the cards of the era's players and of every
// player in `namedPlayers` (the players the honours name).
std::vector<NamedTable> printingTables(const ImportSources& sources,
                                       const std::set<std::string>& namedPlayers);

// Every club of the major leagues in every season through 1960, in order of finish: year,
// league, place, team_id, franchise_id, city, nickname (in full), wins, losses, ties,
// games_behind, pennant ("yes" or "no").
Table standingsTable(const ImportSources& sources);

// The franchise of every club of the standings, by its id, its name as TeamsFranchises.csv
// gives it split as a club's name is: franchise_id, city, nickname ("LAD", "Los Angeles",
// "Dodgers").
Table franchisesTable(const ImportSources& sources);

// The Gold Gloves 1957-1960 by position: year, last_name, first_name, league, team,
// statistic (the position), player_id.
Table goldGlovesTable(const ImportSources& sources);

// Each player's full name as commonly used, born and died (year and place), bats and throws:
// player_id, first_name, last_name, birth_year, birth_place, death_year, death_place, bats,
// throws.
Table biographiesTable(const ImportSources& sources, const std::set<std::string>& players);

}  // namespace qv::tools
