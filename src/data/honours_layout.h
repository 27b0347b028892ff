// The honours file, honours.tsv: the one description of its sections, their columns and
// their order, and of the frame that proves the file whole, which its maker, its reader and
// the tests share. Only the printing reads the file; the screens never need it.
//
// UTF-8 text, one row a line ending in LF, its fields separated by tabs:
//
//   # honours.tsv - ...                                  one comment line
//   contents  BYTES  PARTS                               the file's length; its parts
//   part  SECTION  KEY  OFFSET  BYTES  ROWS  LINE  SUM   one line for each part, in order
//   SECTION  FIELD...                                    the rows of the parts, in order
//   end  ROWS  SUM                                       the rows of all parts; the sum of
//                                                        every byte before the first part
//
// A part holds the rows of one section, or of one key of a keyed section (an award's code
// letter, a leader category's code): a command reads the parts it needs and no other, each
// found at its OFFSET (in bytes from the file's start), BYTES long, of ROWS rows from line
// LINE of the file, its bytes summing to SUM (honoursChecksum, 16 hexadecimal digits). The
// numbers of the contents and part lines are written with six digits, zeros in front, so
// that the maker knows their length before it places the parts. A file whose length is not
// BYTES, whose end line is missing or wrong, or whose part does not sum to its SUM is cut,
// extended or changed since it was made: damaged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

// A larger file is damaged, and is never read.
inline constexpr std::size_t kHonoursSizeBound = 768 * 1024;

struct HonoursSection {
  std::string_view name;                      // the first field of each of its rows
  std::span<const std::string_view> columns;  // the fields after the name
  bool keyed;                                 // in parts by the value of its first column
};

namespace honours_section {
inline constexpr std::string_view kPlayerColumns[] = {"player_id", "first_name", "last_name"};
inline constexpr std::string_view kAwardColumns[] = {"award",      "year",        "league",
                                                     "shown_last", "shown_first", "player_id"};
inline constexpr std::string_view kLeaderColumns[] = {
    "category", "year", "league", "shown_last", "shown_first", "shown_team", "player_id", "figure"};
inline constexpr std::string_view kHonourColumns[] = {
    "award", "year", "league", "shown_last", "shown_first", "shown_team", "player_id", "figure"};
inline constexpr std::string_view kTripleCrownColumns[] = {
    "crown",     "year",  "league", "shown_last", "shown_first", "shown_team",
    "player_id", "first", "second", "third",      "tied"};
inline constexpr std::string_view kPennantColumns[] = {"year", "league", "shown_team", "wins",
                                                       "losses"};
inline constexpr std::string_view kStandingColumns[] = {"year", "league",       "place",  "team_id",
                                                        "city", "nickname",     "wins",   "losses",
                                                        "ties", "games_behind", "pennant"};
inline constexpr std::string_view kPerfectGameColumns[] = {"year", "shown_last", "player_id",
                                                           "team_id", "opponent_id"};
inline constexpr std::string_view kCareerColumns[] = {"category", "rank", "player_id", "figure"};
inline constexpr std::string_view kSpellingColumns[] = {"shown", "full"};
inline constexpr std::string_view kClubColumns[] = {
    "team_id", "franchise_id", "league", "first_year", "last_year", "city", "nickname"};
inline constexpr std::string_view kFranchiseColumns[] = {"franchise_id", "city", "nickname"};

// Every player the other sections name, in order of id: his names in full, as commonly used.
inline constexpr HonoursSection kPlayer{"player", kPlayerColumns, false};
// The player of each award record of the award files, by award code letter, each part in
// order of year, league and the names shown (code page 437 read back as UTF-8).
inline constexpr HonoursSection kAward{"award", kAwardColumns, true};
// The leaders of the categories no award file holds, by category, in order of year and league.
inline constexpr HonoursSection kLeader{"leader", kLeaderColumns, true};
// The honours that neither an award file nor a leader category holds (the Gold Gloves), by
// award code, in order of year and league; a Gold Glove's figure is its position.
inline constexpr HonoursSection kHonour{"honour", kHonourColumns, true};
// Each season and league's player who led all three categories of a triple crown
// (triple_crowns.h), by year and league: his figures in the order of the crown's categories,
// and the codes of those whose lead he shared ("home-runs"; several: "wins,era").
inline constexpr HonoursSection kTripleCrown{"triple_crown", kTripleCrownColumns, false};
// The champion of each league and season, with its won-lost record.
inline constexpr HonoursSection kPennant{"pennant", kPennantColumns, false};
// Every club of every major-league season through 1960, by year and league in order of
// finish: its place (shared by equal percentages), city and nickname in full, won, lost,
// tied, games behind ("0", "14.5") and whether it won the pennant ("yes", "no").
inline constexpr HonoursSection kStanding{"standing", kStandingColumns, false};
// The pitcher of each perfect game, by year and last name (without the footnote mark), with
// the databank's ids of his club and of its opponent.
inline constexpr HonoursSection kPerfectGame{"perfect_game", kPerfectGameColumns, false};
// The all-time leaders text as rows: category, place shown, player, figure.
inline constexpr HonoursSection kCareer{"career", kCareerColumns, false};
// The full form of each club nickname and city the data files show, in order of the shown.
inline constexpr HonoursSection kNickname{"nickname", kSpellingColumns, false};
inline constexpr HonoursSection kCity{"city", kSpellingColumns, false};
// Every club of the American and National Leagues, a row for each run of seasons it played
// under one city and nickname, in order of league, city and first season: what --team and
// --list teams know of the clubs.
inline constexpr HonoursSection kClub{"club", kClubColumns, false};
// The franchise of each club, in order of id, its name as the databank gives it, split into
// city and nickname as a club's is.
inline constexpr HonoursSection kFranchise{"franchise", kFranchiseColumns, false};
}  // namespace honours_section

// In the order of the file.
inline constexpr std::array<const HonoursSection*, 13> kHonoursSections = {
    &honours_section::kPlayer,    &honours_section::kAward,       &honours_section::kLeader,
    &honours_section::kHonour,    &honours_section::kTripleCrown, &honours_section::kPennant,
    &honours_section::kStanding,  &honours_section::kPerfectGame, &honours_section::kCareer,
    &honours_section::kNickname,  &honours_section::kCity,        &honours_section::kClub,
    &honours_section::kFranchise,
};

// The place of `column` among the section's fields after its name.
constexpr std::size_t columnOf(const HonoursSection& section, std::string_view column) {
  for (std::size_t i = 0; i < section.columns.size(); ++i) {
    if (section.columns[i] == column)
      return i;
  }
  return section.columns.size();
}

// The section of that name, or nullptr.
const HonoursSection* honoursSectionNamed(std::string_view name);

// The frame's words and the width of its numbers.
inline constexpr std::string_view kHonoursContents = "contents";
inline constexpr std::string_view kHonoursPart = "part";
inline constexpr std::string_view kHonoursEnd = "end";
inline constexpr std::size_t kHonoursNumberWidth = 6;

// A sum of bytes that changes when any of them changes, moves or goes (not a secure hash:
// it finds damage, not intent).
std::uint64_t honoursChecksum(std::string_view bytes);

}  // namespace qv
