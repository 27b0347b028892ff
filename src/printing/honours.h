// The honours file: the databank's ids and full names of the players of every award
// record, the new lists' rows (wins and strikeout leaders, pennant winners), the all-time
// leaders as rows, and the full spellings of the shown club nicknames and cities. Only the
// printing reads it; the screens never need it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/data_directory.h"

namespace qv {

// A larger file is damaged, and is never read.
inline constexpr std::size_t kHonoursSizeBound = 256 * 1024;

// The names of a player, in the bytes of the file (Honours::text).
struct HonoursPlayer {
  std::string_view firstName;  // in full, as commonly used: "Ted"
  std::string_view lastName;   // "Williams"
};

// A wins or strikeout leader of one league and season, shown as the award lists show a row.
struct HonoursLeader {
  std::string year;
  std::string league;  // "A" or "N"
  std::string shownLast;
  std::string shownFirst;
  std::string shownTeam;
  std::string playerId;
  std::string figure;
};

struct HonoursPennant {
  std::string year;
  std::string league;
  std::string shownTeam;
  std::string wins;
  std::string losses;
};

struct HonoursCareer {
  std::string category;  // "home_runs"
  std::string rank;      // the place shown; tied careers share it
  std::string playerId;
  std::string figure;  // a plain number: "714", ".367"
};

using NameMap = std::map<std::string, std::string, std::less<>>;

// An award record as the file keys it: its award code letter, year, league letter and shown
// names, each trimmed of blanks, in UTF-8.
struct AwardKey {
  char code;
  std::string_view year, league, shownLast, shownFirst;
  bool operator==(const AwardKey&) const = default;
};
struct AwardKeyHash {
  std::size_t operator()(const AwardKey& key) const;
};

struct Honours {
  std::shared_ptr<const std::string> text;  // the file's bytes, which the views point into
  std::unordered_map<std::string_view, HonoursPlayer> players;                // by player id
  std::unordered_map<AwardKey, std::string_view, AwardKeyHash> awardPlayers;  // their ids
  std::vector<HonoursLeader> wins;
  std::vector<HonoursLeader> strikeouts;
  std::vector<HonoursPennant> pennants;
  NameMap perfectGamePlayers;  // the player id by perfectGameKey()
  std::vector<HonoursCareer> careers;
  NameMap nicknames;  // a shown club nickname -> the full one: "Cards" -> "Cardinals"
  NameMap cities;     // a shown city -> the full one: "Pitts." -> "Pittsburgh"
};

// The key of an award record; it points into the texts given.
AwardKey awardKey(char code, std::string_view year, std::string_view league,
                  std::string_view shownLast, std::string_view shownFirst);
std::string perfectGameKey(std::string_view year, std::string_view shownLast);

// Reads the file's bytes; a row of an unknown section or of the wrong number of fields is a
// DataFileFailure (of no file: the caller names it).
Honours parseHonours(std::string bytes);

// Reads honours.tsv of `directory`; a missing or damaged file is a DataFileFailure naming
// its path.
Honours readHonours(const DataDirectory& directory);

// The player of `id`, or nothing.
const HonoursPlayer* playerOf(const Honours& honours, std::string_view id);

// `shown` in full by `names`, or `shown` itself when the map has no other spelling.
std::string fullSpelling(const NameMap& names, std::string_view shown);

}  // namespace qv
