// A player's season lines: his figures with one club in one season, the rows of his card.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_io.h"
#include "import_databank/award_entry.h"

namespace qv::tools {

struct SeasonLine {
  std::string playerId;
  int year = 0;
  std::string league;
  std::string teamId;
  int firstStint = 0;  // orders the clubs of one season as he played for them
  bool batted = false;
  BattingStint batting;  // its ...Given: whether a stint gives the figure
  bool pitched = false;
  PitchingStint pitching;
};

// The line's figure of the databank's column `databankColumn` ("H", "IPouts") of `table`, as
// the line holds it: the record books' where a correction gives one.
int lineFigure(const SeasonLine& line, StatisticsTable table, std::string_view databankColumn);

// The players whose cards the data holds: every one of the American and National Leagues of
// 1901-1960, and every player of `named`.
std::set<std::string> playersWithCards(const ImportSources& sources,
                                       const std::set<std::string>& named);

// Every season line of the players through 1960 in the leagues a career counts (all but the
// National Association), by player, year and the order of his clubs, with the official
// figures of the season line corrections in place of the databank's.
std::vector<SeasonLine> seasonLines(const ImportSources& sources,
                                    const std::set<std::string>& players);

// The lines as written: player_id, year, league, team_id, the batting figures and the
// pitching figures, each empty where the databank has none of that kind.
Table seasonLinesTable(const std::vector<SeasonLine>& lines);

// The figures the record books of 1960 give for a league season (the leader corrections with
// an official figure) or a career (the career figure corrections) that the player's lines do
// not sum to: player_id, year, league (both empty for a career), category, lines_figure,
// official_figure.
Table officialFiguresTable(const ImportSources& sources, const std::vector<SeasonLine>& lines);

}  // namespace qv::tools
