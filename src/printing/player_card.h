// A player's card as the printing shows it: his biography, his season lines with the totals
// of a season split between clubs and of his career, the figures he led his league in and the
// record books' figures his lines do not sum to, and his honours; found by his name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards_file.h"
#include "data/data_directory.h"
#include "data/honours.h"
#include "printing/printed_table.h"
#include "printing/row_filters.h"

namespace qv {

// A column of a card's table: its name in the machine formats, its head in the text, and
// whether it is a batting or a pitching figure. A column that a leader category figures
// ("batting_average") is figured as the category is; the others are the lines' own.
struct CardColumn {
  std::string_view name;
  std::string_view head;
  StatisticsTable table;
};

inline constexpr CardColumn kCardColumnsShown[] = {
    {"games", "G", StatisticsTable::Batting},
    {"at_bats", "AB", StatisticsTable::Batting},
    {"runs", "R", StatisticsTable::Batting},
    {"hits", "H", StatisticsTable::Batting},
    {"doubles", "2B", StatisticsTable::Batting},
    {"triples", "3B", StatisticsTable::Batting},
    {"home_runs", "HR", StatisticsTable::Batting},
    {"runs_batted_in", "RBI", StatisticsTable::Batting},
    {"stolen_bases", "SB", StatisticsTable::Batting},
    {"walks", "BB", StatisticsTable::Batting},
    {"batting_average", "AVG", StatisticsTable::Batting},
    {"slugging_average", "SLG", StatisticsTable::Batting},
    {"games_pitched", "G", StatisticsTable::Pitching},
    {"games_started", "GS", StatisticsTable::Pitching},
    {"complete_games", "CG", StatisticsTable::Pitching},
    {"wins", "W", StatisticsTable::Pitching},
    {"losses", "L", StatisticsTable::Pitching},
    {"winning_percentage", "PCT", StatisticsTable::Pitching},
    {"innings_pitched", "IP", StatisticsTable::Pitching},
    {"strikeouts", "SO", StatisticsTable::Pitching},
    {"walks_allowed", "BB", StatisticsTable::Pitching},
    {"shutouts", "ShO", StatisticsTable::Pitching},
    {"earned_run_average", "ERA", StatisticsTable::Pitching},
};

// What a row of the card's table is: a line of one club, the total of a season in one league
// split between clubs, or the career's.
enum class CardRowKind { Club, Season, Career };

// A figure the record books of 1960 give in place of what the lines sum to.
struct OfficialFigure {
  std::string_view column;  // of kCardColumnsShown
  std::string official, lines;
};

struct CardRow {
  CardRowKind kind = CardRowKind::Club;
  std::string year, league;            // "1911", "AL"; empty for the career
  std::string teamId, teamCity, team;  // of a club's line
  std::array<std::int64_t, kLineFigures> figures{};
  std::array<bool, kLineFigures> given{};  // a figure of a line or more (a sum of those given)
  bool batted = false, pitched = false;
  std::vector<std::string_view> led;  // the columns of the categories he led the league in
  std::vector<OfficialFigure> officials;
  RowFacts facts;  // what the filters test
};

// The clubs of a career: "Detroit Tigers", its id and the seasons, in order of the first.
struct CardClub {
  std::string teamId, name;
  std::vector<int> years;
};

struct PrintedCard {
  PlayerCard card;
  std::vector<CardRow> rows;  // the clubs' and the split seasons' rows in order, then the career
  std::vector<CardClub> clubs;
  PrintedTable honours;  // his awards and leads, as the search prints them
};

// A card's figure of a column, as the card shows it ("248", ".420", "311.2"; the record books'
// where they give another); empty where the row has none of that kind, or a rate has no
// divisor.
std::string cardFigure(const CardRow& row, const CardColumn& column);

// The players' cards that `name` names ("Ty Cobb", "Cobb, Ty", "T Cobb", or a last name
// whole; where that names no one, "cobb ty" last name first), each whole, in order of first
// name and id. A data fault is a DataFileFailure.
std::vector<PlayerCard> cardsNamed(const DataDirectory& directory, std::string_view name);

// The parts of the honours file the cards need: their players' honours and the clubs of their
// seasons, and where the filters name teams the clubs to find them by.
HonoursParts cardHonoursParts(const RowFilters& filters);

// The cards made whole for printing from the parts of cardHonoursParts: their rows and
// honours, where the filters narrow the seasons (not the career) and the honours, their teams
// those of `teams` (clubsOfTeams); a card with no season left goes. `asData`: the honours
// with their ids and full names, for the machine formats.
std::vector<PrintedCard> printedCards(const DataDirectory& directory, std::vector<PlayerCard> cards,
                                      const RowFilters& filters,
                                      const std::vector<const HonoursClub*>& teams,
                                      const Honours& honours, bool asData);

}  // namespace qv
