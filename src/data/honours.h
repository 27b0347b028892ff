// What the honours file holds, as the printing uses it: the databank's ids and full names of
// the players of the award records, the leaders of the categories no award file holds, the
// honours no award file holds (the Gold Gloves), the triple crowns, the pennant winners, the
// standings, the perfect games' pitchers, the all-time leaders as rows, the full spellings of
// the clubs' nicknames and cities, and the clubs of every season with their franchises. A
// command reads the parts it needs alone.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/award_kinds.h"
#include "data/data_directory.h"
#include "data/honours_file.h"
#include "data/leader_categories.h"
#include "data/triple_crowns.h"

namespace qv {

// The parts a command reads; what it leaves out stays empty.
struct HonoursParts {
  bool players = false;      // the full names by id
  bool allAwards = false;    // the players of every award code's records...
  std::string awardLetters;  // ...or of these codes'
  bool allLeaders = false;   // the leaders of every category the honours file keeps, and its
                             // honours (the Gold Gloves)...
  std::vector<const LeaderCategory*> leaders;  // ...or of these categories
  std::vector<const AwardKind*> honours;       // ...and these honours
  bool tripleCrowns = false;
  bool pennants = false;
  bool standings = false;                            // the standings of every season...
  std::vector<std::pair<int, int>> standingSeasons;  // ...or of these spans of seasons alone
                                                     // (first and last)
  bool perfectGames = false;
  bool careers = false;
  bool nicknames = false;
  bool cities = false;
  bool clubs = false;  // the clubs and their franchises

  bool any() const;
};

// The texts below are views into the bytes of the parts read (Honours::parts).
struct HonoursPlayer {
  std::string_view id;
  std::string_view firstName;  // in full, as commonly used: "Ted"
  std::string_view lastName;   // "Williams"
};

// An award record as the file names its player: its shown fields in UTF-8, without blanks.
struct HonoursAward {
  std::string_view year, league, shownLast, shownFirst, playerId;
};

// A leader of a category the honours file keeps, or an honour it keeps (a Gold Glove, whose
// figure is the position), as the award lists show a row.
struct HonoursLeader {
  const AwardKind* kind;
  const LeaderCategory* category;  // nullptr for an honour
  std::string_view year, league, shownLast, shownFirst, shownTeam, playerId, figure;
};

// The holder of a triple crown in one season and league, with his figures in the order of its
// categories and the codes of those whose lead he shared ("home-runs", "wins,era").
struct HonoursTripleCrown {
  const TripleCrown* crown;
  std::string_view year, league, shownLast, shownFirst, shownTeam, playerId;
  std::array<std::string_view, 3> figures;
  std::string_view tied;
};

struct HonoursPennant {
  std::string_view year, league, shownTeam, wins, losses;
};

// A club's place in the standings of one season: league "AL", "NL", ...; games behind "0",
// "14.5"; pennant "yes" or "no".
struct HonoursStanding {
  std::string_view year, league, place, teamId, city, nickname, wins, losses, ties, gamesBehind,
      pennant;
};

struct HonoursPerfectGame {
  std::string_view year, shownLast, playerId, teamId, opponentId;
};

struct HonoursCareer {
  std::string_view category;  // "home_runs"
  std::string_view rank;      // the place shown; tied careers share it
  std::string_view playerId;
  std::string_view figure;  // a plain number: "714", ".367"
};

// A spelling shown in the data files and its full form: "Cards" and "Cardinals".
struct HonoursSpelling {
  std::string_view shown, full;
};

// A club in a run of seasons under one city and nickname: "BRO", "LAD", "NL", 1932 to 1957,
// "Brooklyn", "Dodgers".
struct HonoursClub {
  std::string_view teamId, franchiseId, league;
  int firstYear = 0, lastYear = 0;
  std::string_view city, nickname;
};

// A franchise as the databank names it: "LAD", "Los Angeles", "Dodgers".
struct HonoursFranchise {
  std::string_view id, city, nickname;
};

struct AwardsOfLetter {
  char letter;
  std::vector<HonoursAward> awards;  // in order of year, league and names
};

struct Honours {
  std::vector<HonoursRows> parts;      // the bytes read
  std::vector<HonoursPlayer> players;  // in order of id
  std::vector<AwardsOfLetter> awards;  // in the order of the file
  std::vector<HonoursLeader> leaders;  // by category, each in order of year and league; then
                                       // the honours, each likewise
  std::vector<HonoursTripleCrown> tripleCrowns;  // in order of year and league
  std::vector<HonoursPennant> pennants;          // in order of year
  std::vector<HonoursStanding> standings;        // by year and league, in order of finish
  std::vector<HonoursPerfectGame> perfectGames;
  std::vector<HonoursCareer> careers;        // in the order of the all-time leaders text
  std::vector<HonoursSpelling> nicknames;    // in order of the shown spelling
  std::vector<HonoursSpelling> cities;       // likewise
  std::vector<HonoursClub> clubs;            // by league, city and first season
  std::vector<HonoursFranchise> franchises;  // in order of id
};

// The parts of honours.tsv of `directory` that `parts` names; nothing is opened where it
// names none. A missing or damaged file is a DataFileFailure naming its path.
Honours readHonours(const DataDirectory& directory, const HonoursParts& parts);

// The same from a file already open.
Honours honoursOf(const HonoursFile& file, const HonoursParts& parts);

// Every part of the file.
HonoursParts everyHonoursPart();

// The player of `id`, or nullptr.
const HonoursPlayer* playerOf(const Honours& honours, std::string_view id);

// The id of the player of an award record, by its code letter and shown fields (UTF-8,
// without blanks); empty when the file does not name one.
std::string_view awardPlayerId(const Honours& honours, char letter, std::string_view year,
                               std::string_view league, std::string_view shownLast,
                               std::string_view shownFirst);

// The club of `teamId` in `year`, or nullptr.
const HonoursClub* clubOf(const Honours& honours, int year, std::string_view teamId);

// The franchise of `id`, or nullptr.
const HonoursFranchise* franchiseOf(const Honours& honours, std::string_view id);

// `shown` in full, or `shown` itself where the spellings have no other.
std::string_view fullSpelling(const std::vector<HonoursSpelling>& spellings,
                              std::string_view shown);

}  // namespace qv
