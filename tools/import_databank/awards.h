// Voted awards, the Hall of Fame and the career home-run leaders.
#pragma once

#include <vector>

#include "import_databank/award_entry.h"

namespace qv::tools {

// Most Valuable Player ("M"), Rookie of the Year ("R", with the main position), Cy Young
// Award ("C") and World Series MVP ("W") of the databank, 1901-1960. An award given across
// both leagues takes the league of the winner's club.
std::vector<AwardEntry> mostValuablePlayers(const ImportSources& sources);
std::vector<AwardEntry> rookiesOfTheYear(const ImportSources& sources);
std::vector<AwardEntry> cyYoungWinners(const ImportSources& sources);
std::vector<AwardEntry> worldSeriesMvps(const ImportSources& sources);

// The position the player played most games at in that season and league.
std::string mainPosition(const Databank& databank, const std::string& playerId, int year,
                         const std::string& league);

// Members inducted 1936-1960, each person once, by year and name ("F", no league).
std::vector<AwardEntry> hallOfFameMembers(const ImportSources& sources);

// The 25 most career home runs through 1960 and any tied with the 25th ("A", no league);
// the year is the player's last season.
std::vector<AwardEntry> careerHomeRunLeaders(const ImportSources& sources);

}  // namespace qv::tools
