// League leaders per season: home runs, runs batted in, batting average, earned-run average,
// and the major league leaders of both leagues together.
#pragma once

#include <string>
#include <vector>

#include "import_databank/award_entry.h"

namespace qv::tools {

// Every player tied for the lead is an entry; per year the American League comes first.
std::vector<AwardEntry> homeRunLeaders(const ImportSources& sources);
std::vector<AwardEntry> runsBattedInLeaders(const ImportSources& sources);
std::vector<AwardEntry> battingChampions(const ImportSources& sources);
std::vector<AwardEntry> earnedRunAverageLeaders(const ImportSources& sources);

// The pitchers' counting lists, which have no award code of the record files: the letters by
// which their corrections name them (pitching_leader_corrections.tsv).
inline const std::string kWinsList = "W";
inline const std::string kStrikeoutsList = "K";
std::vector<AwardEntry> winsLeaders(const ImportSources& sources);
std::vector<AwardEntry> strikeoutLeaders(const ImportSources& sources);

// Whether the batter qualifies for the batting title by the rule of his era.
bool qualifiesForBattingTitle(const BattingSeason& season);

// Per year the best of the two leagues' leaders ("B", "H", "I"), ties included.
std::vector<AwardEntry> majorLeagueLeaders(const std::vector<AwardEntry>& battingChampions,
                                           const std::vector<AwardEntry>& homeRunLeaders,
                                           const std::vector<AwardEntry>& runsBattedInLeaders);

}  // namespace qv::tools
