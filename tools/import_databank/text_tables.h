// The tables behind the three text files other than the index: World Series results,
// perfect games, and the all-time leaders text.
#pragma once

#include <string>
#include <vector>

#include "common/table_io.h"
#include "import_databank/award_entry.h"

namespace qv::tools {

// Every World Series 1903-1960: year, winner's city and nickname, loser's city and
// nickname, games won-lost (ties as a third figure) and the winner's league letter.
Table worldSeriesTable(const ImportSources& sources);

// The champion of each league and season 1901-1960: year, league letter, nickname (as the
// award files show it), won and lost games, and the club's id.
Table pennantWinnersTable(const ImportSources& sources);

// The hand-kept perfect games: year, last name (with its footnote mark), first name, clubs,
// score and the league letter of the pitcher's club (the six items of the perfect games file),
// then the pitcher's id and the databank's ids of his club and its opponent.
Table perfectGamesTable(const ImportSources& sources);

// The career leaders through 1960 as display lines: four pages of 13 lines at most, each
// beginning with its heading, 50 lines of at most 78 characters in all.
std::vector<std::string> allTimeLeaderLines(const ImportSources& sources);

// Every player the given tables name in their column "player_id", by id: player_id,
// first_name, last_name, the full name as commonly used.
Table playersTable(const ImportSources& sources, const std::vector<const Table*>& tables);

}  // namespace qv::tools
