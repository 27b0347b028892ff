// A player's season in one league: his stints there summed, and the club he played most for.
#pragma once

#include <string>
#include <vector>

#include "import_databank/databank.h"

namespace qv::tools {

constexpr int kFirstSeason = 1901;
constexpr int kLastSeason = 1960;

struct BattingSeason {
  BattingStint totals;    // teamId: the club of the most games; stint unused
  int mainTeamGames = 0;  // that club's games in the season (Teams.csv G)
};

struct PitchingSeason {
  PitchingStint totals;
  int mainTeamGames = 0;
};

// Seasons 1901-1960 of the American and National Leagues, one per player, year and
// league: a player traded between the leagues has one in each.
std::vector<BattingSeason> battingSeasons(const Databank& databank);
std::vector<PitchingSeason> pitchingSeasons(const Databank& databank);

// The player's batting season of that year in `league`, or, for an empty `league`, the one
// of the league he played most games in; nullptr when he has none.
const BattingSeason* findSeason(const std::vector<BattingSeason>& seasons,
                                const std::string& playerId, int year,
                                const std::string& league = "");
const PitchingSeason* findSeason(const std::vector<PitchingSeason>& seasons,
                                 const std::string& playerId, int year,
                                 const std::string& league = "");

// Adds the figures of stint `s` to `sum` (the names and the club stay).
void addStint(BattingStint& sum, const BattingStint& s);
void addStint(PitchingStint& sum, const PitchingStint& s);

bool isMajorLeagueOfTheEra(const std::string& league);  // "AL" or "NL"

}  // namespace qv::tools
