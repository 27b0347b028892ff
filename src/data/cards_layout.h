// The players' cards, cards.tsv, and their index by name, cards.idx: the one description of
// their rows and records, which their maker, their reader and the tests share. Only the
// printing reads them (--player); the screens never need them.
//
// cards.tsv is UTF-8 text, one row a line ending in LF, its fields separated by tabs:
//
//   # cards.tsv - ...                      one comment line
//   contents  BYTES  CARDS                 the file's length and its cards, ten digits each
//   card  PLAYER_ID  FIRST ... THROWS      a card: its player (kCardColumns), then
//   line  YEAR  LEAGUE  TEAM_ID  G ...     his season lines in order (kLineColumns), then
//   official  YEAR  LEAGUE  CATEGORY ...   the record books' figures his lines do not sum to
//
// each card one block of lines, the cards in order of player id. A line's batting figures are
// all empty where he did not bat for that club that season, its pitching figures where he did
// not pitch; an official figure of a career has no year and no league.
//
// cards.idx finds a card by name in one binary search: a header line
//
//   cards.idx  LAST  FIRST  RECORDS  BYTES  the widths of its two name fields (three digits),
//                                           its records and cards.tsv's length (ten digits)
//
// then one record a card, each of the same length, in order of the names and the id:
//
//   LAST  FIRST  PLAYER_ID  OFFSET  BYTES  SUM
//
// his last and first names folded to small letters (A to Z) and the id, each padded with
// blanks to its field's width, then where his block lies in cards.tsv (ten digits each) and
// the sum of its bytes (honoursChecksum, sixteen hexadecimal digits). A block that does not
// sum to its record's SUM, or does not begin with its card row, is damaged; so is a file whose
// length is not the one the header gives.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/leader_categories.h"

namespace qv {

namespace cards_row {
inline constexpr std::string_view kCard = "card";
inline constexpr std::string_view kLine = "line";
inline constexpr std::string_view kOfficial = "official";
}  // namespace cards_row

// The fields of a card row after its name.
inline constexpr std::string_view kCardColumns[] = {"player_id",   "first_name",  "last_name",
                                                    "birth_year",  "birth_place", "death_year",
                                                    "death_place", "bats",        "throws"};

// A figure of a season line: its column, as the season lines' table names it, the databank's
// column it sums ("H") and whether it is a batting or a pitching figure.
struct LineFigureColumn {
  std::string_view name;
  std::string_view databank;
  StatisticsTable table;
};

inline constexpr LineFigureColumn kLineFigureColumns[] = {
    {"games", "G", StatisticsTable::Batting},
    {"at_bats", "AB", StatisticsTable::Batting},
    {"runs", "R", StatisticsTable::Batting},
    {"hits", "H", StatisticsTable::Batting},
    {"doubles", "X2B", StatisticsTable::Batting},
    {"triples", "X3B", StatisticsTable::Batting},
    {"home_runs", "HR", StatisticsTable::Batting},
    {"runs_batted_in", "RBI", StatisticsTable::Batting},
    {"stolen_bases", "SB", StatisticsTable::Batting},
    {"walks", "BB", StatisticsTable::Batting},
    {"games_pitched", "G", StatisticsTable::Pitching},
    {"games_started", "GS", StatisticsTable::Pitching},
    {"complete_games", "CG", StatisticsTable::Pitching},
    {"wins", "W", StatisticsTable::Pitching},
    {"losses", "L", StatisticsTable::Pitching},
    {"outs_pitched", "IPouts", StatisticsTable::Pitching},
    {"strikeouts", "SO", StatisticsTable::Pitching},
    {"walks_allowed", "BB", StatisticsTable::Pitching},
    {"shutouts", "SHO", StatisticsTable::Pitching},
    {"earned_runs", "ER", StatisticsTable::Pitching},
};
inline constexpr std::size_t kLineFigures = std::size(kLineFigureColumns);

// The fields of a line row after its name: year, league ("AL", "NL", ...), the club's id,
// then the figures of kLineFigureColumns in their order.
inline constexpr std::size_t kLineFixedFields = 3;
inline constexpr std::size_t kLineFields = kLineFixedFields + kLineFigures;

// The fields of an official row after its name.
inline constexpr std::string_view kOfficialColumns[] = {"year", "league", "category",
                                                        "lines_figure", "official_figure"};

// The frame's words and numbers.
inline constexpr std::string_view kCardsContents = "contents";
inline constexpr std::string_view kCardsIndexWord = "cards.idx";
inline constexpr std::size_t kCardsNumberWidth = 10;
inline constexpr std::size_t kCardsWidthWidth = 3;  // of the name fields' widths
inline constexpr std::size_t kCardsIdWidth = 9;     // the databank's ids: "mathech01"
inline constexpr std::size_t kCardsSumWidth = 16;

// The header line of cards.idx, its line end included.
inline constexpr std::size_t kCardsIndexHeaderLength =
    kCardsIndexWord.size() + 1 + kCardsWidthWidth + 1 + kCardsWidthWidth + 1 + kCardsNumberWidth +
    1 + kCardsNumberWidth + 1;

// A record of cards.idx with name fields `last` and `first` wide, its line end included.
constexpr std::size_t cardsIndexRecordLength(std::size_t last, std::size_t first) {
  return last + 1 + first + 1 + kCardsIdWidth + 1 + kCardsNumberWidth + 1 + kCardsNumberWidth + 1 +
         kCardsSumWidth + 1;
}

// A larger file is damaged, and is never read.
inline constexpr std::size_t kCardsSizeBound = 64 * 1024 * 1024;

}  // namespace qv
