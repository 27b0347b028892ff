// What the printed rows share: the names of a player in full, the leagues and clubs as the
// machine formats spell them, and the text of the data files as UTF-8 and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/honours.h"
#include "printing/printed_table.h"

namespace qv {

// Bytes of a data file (code page 437) in UTF-8: each as the glyph code page 437 shows.
std::string asUtf8(std::string_view cp437);

// The same without the blanks and zero bytes around.
std::string trimmedUtf8(std::string_view cp437);

// A UTF-8 text in code page 437, as the keys typed on a UTF-8 terminal reach the screens; a
// character the code page lacks is a zero byte. A text that is no UTF-8 stays as it is.
std::string cp437Of(std::string_view utf8);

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
PlayerNames playerNames(const Honours& honours, std::string_view id, std::string shownFirst,
                        std::string shownLast);

// The player of an award record, by its key (shown fields in code page 437).
PlayerNames awardPlayer(const Honours& honours, char awardCode, std::string_view year,
                        std::string_view league, std::string_view shownLast,
                        std::string_view shownFirst);

// A row of one award under the columns year, league, player_id, first_name, last_name, team,
// award and, where the table has one, the figure; the facts the filters test beside them.
PrintedRow awardRow(RowFields shown, const PlayerNames& player, std::string year,
                    std::string league, std::string team, std::string_view award,
                    std::optional<std::string> figure);

// `figure` where `columns` (an award list's) hold a figure column, else nothing.
std::optional<std::string> figureOf(const std::vector<std::string_view>& columns,
                                    std::string figure);

}  // namespace qv
