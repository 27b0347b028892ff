// What the printed rows share: the names of a player in full, the leagues as the machine
// formats spell them, and the row of one award.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/honours.h"
#include "printing/printed_table.h"

namespace qv {

// "AL", "NL", or "ML" for a row of both leagues (no league letter); another letter as it is.
std::string leagueOf(std::string_view letter);

// The league letter that is not `letter`: the World Series loser's.
std::string otherLeague(std::string_view letter);

struct PlayerNames {
  std::string playerId;  // empty when the honours file does not know the player
  std::string firstName;
  std::string lastName;
};

// The player `id` by his full names; when the file does not know him, the shown names.
PlayerNames playerNames(const Honours& honours, std::string_view id, std::string_view shownFirst,
                        std::string_view shownLast);

// The player of an award record by its code letter and shown fields (code page 437).
PlayerNames awardPlayer(const Honours& honours, char awardCode, std::string_view year,
                        std::string_view league, std::string_view shownLast,
                        std::string_view shownFirst);

// The facts of one award's row: its year, league letter, full nickname, award and player.
RowFacts awardFacts(std::string year, std::string league, std::string team, std::string_view award,
                    std::string playerId);

// The facts of a row of the honours file (a leader, an honour, a triple crown): its shown
// club spelt in full, under `award`.
template <typename HonoursRow>
RowFacts honoursRowFacts(const Honours& honours, const HonoursRow& row, std::string_view award) {
  return awardFacts(std::string(row.year), std::string(row.league),
                    std::string(fullSpelling(honours.nicknames, row.shownTeam)), award,
                    std::string(row.playerId));
}

// A row of one award under the columns year, league, player_id, first_name, last_name, team,
// award and, where `figure` is given, the figure; its values only where `parts` asks.
PrintedRow awardRow(RowFields shown, const PlayerNames& player, RowFacts facts,
                    std::optional<std::string> figure, RowParts parts);

// A field as the machine formats print it: in UTF-8, without the blanks around it.
std::string trimmedUtf8(std::string_view cp437);

}  // namespace qv
