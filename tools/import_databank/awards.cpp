// Awards of the databank and the Hall of Fame, placed in the league of the winner's club.
#include "import_databank/awards.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "import_databank/career_leaders.h"

namespace qv::tools {

namespace {

// The winners of `awardId`; the statistic is what `statisticOf` gives for his season.
template <typename StatisticOf>
std::vector<AwardEntry> winnersOf(const ImportSources& sources, const std::string& awardId,
                                  const std::string& award, StatisticOf statisticOf) {
  std::vector<AwardEntry> entries;
  for (const AwardLine& line : sources.databank.awards) {
    if (line.awardId != awardId || line.year < kFirstSeason || line.year > kLastSeason)
      continue;
    const std::string league = line.league == "ML" ? "" : line.league;
    const BattingSeason* season = findSeason(sources.batting, line.playerId, line.year, league);
    if (!season)
      throw std::runtime_error(awardId + " " + std::to_string(line.year) + ": " + line.playerId +
                               " played no season in " + line.league);
    entries.push_back(entryFor(sources, line.playerId, line.year, season->totals.league,
                               season->totals.teamId, award, statisticOf(*season)));
  }
  std::stable_sort(entries.begin(), entries.end(), byYearLeagueName);
  return entries;
}

std::string noStatistic(const BattingSeason&) {
  return "";
}

}  // namespace

std::vector<AwardEntry> mostValuablePlayers(const ImportSources& sources) {
  return winnersOf(sources, "Most Valuable Player", "M", noStatistic);
}

std::vector<AwardEntry> rookiesOfTheYear(const ImportSources& sources) {
  return winnersOf(sources, "Rookie of the Year", "R", [&](const BattingSeason& s) {
    return mainPosition(sources.databank, s.totals.playerId, s.totals.year, s.totals.league);
  });
}

std::vector<AwardEntry> cyYoungWinners(const ImportSources& sources) {
  return winnersOf(sources, "Cy Young Award", "C", noStatistic);
}

std::vector<AwardEntry> worldSeriesMvps(const ImportSources& sources) {
  return winnersOf(sources, "World Series MVP", "W", noStatistic);
}

std::string mainPosition(const Databank& databank, const std::string& playerId, int year,
                         const std::string& league) {
  static const std::array<std::string, 7> kPositions = {"P", "C", "1B", "2B", "3B", "SS", "OF"};
  std::map<std::string, int> games;
  for (const Appearance& a : databank.appearances)
    if (a.playerId == playerId && a.year == year && a.league == league)
      for (const auto& [position, count] : a.gamesAt) games[position] += count;
  std::string main;
  int most = 0;
  for (const std::string& position : kPositions)
    if (games[position] > most) {
      most = games[position];
      main = position;
    }
  if (main.empty())
    throw std::runtime_error("no fielding games of " + playerId + " in " + std::to_string(year));
  return main;
}

std::vector<AwardEntry> hallOfFameMembers(const ImportSources& sources) {
  std::vector<AwardEntry> entries;
  std::set<std::string> inducted;
  for (const HallOfFameLine& line : sources.databank.hallOfFame) {
    if (!line.inducted || line.year < 1936 || line.year > kLastSeason)
      continue;
    if (sources.facts.droppedHallOfFameLines.count({line.playerId, line.year}) ||
        !inducted.insert(line.playerId).second)
      continue;
    entries.push_back(entryFor(sources, line.playerId, line.year, "", "", "F", ""));
  }
  std::stable_sort(entries.begin(), entries.end(), byYearLeagueName);
  return entries;
}

std::vector<AwardEntry> careerHomeRunLeaders(const ImportSources& sources) {
  const std::vector<CareerTotals>& careers = sources.careers;
  const CareerCategory& homeRuns = careerCategory("home_runs");
  std::vector<AwardEntry> entries;
  for (const CareerLeader& leader : careerLeadersOf(sources, careers, homeRuns, 25, true))
    entries.push_back(entryFor(sources, leader.career->playerId, leader.career->lastSeason, "", "",
                               "A", plainFigure(homeRuns, leader.figure)));
  return entries;
}

}  // namespace qv::tools
