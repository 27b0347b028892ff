// The standings: every club of every major-league season through 1960 in order of finish, by
// won-lost percentage, with its games behind the leader. The won-lost records are the
// databank's, the play-off games for a pennant included, as the standings of the day counted
// them. A club's ties are the games it played beyond its wins and losses (a few clubs of the
// 1880s and 1890s have fewer games than decisions in the databank, and none). Each club names
// its franchise, whose name the franchises table gives.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "import_databank/career_totals.h"
#include "import_databank/display_text.h"
#include "import_databank/printing_tables.h"
#include "import_databank/ratio.h"

namespace qv::tools {

namespace {

struct Club {
  std::string teamId;
  const TeamSeason* season = nullptr;
  std::string city, nickname;
};

Ratio percentageOf(const Club& c) {
  const int decisions = c.season->wins + c.season->losses;
  return decisions == 0 ? Ratio{} : Ratio{c.season->wins, decisions};
}

// The club the others are behind: the pennant winner, or where the databank names none, the
// best percentage. Needs clubs in order of finish.
const Club& leaderOf(const std::vector<Club>& clubs) {
  const auto winner =
      std::find_if(clubs.begin(), clubs.end(), [](const Club& c) { return c.season->wonPennant; });
  return winner != clubs.end() ? *winner : clubs.front();
}

// Half games as the standings write them: "0", "3", "12.5".
std::string gamesText(int halfGames) {
  const std::string whole = std::to_string(halfGames / 2);
  if (halfGames % 2 == 0)
    return whole;
  return (halfGames < 0 && halfGames / 2 == 0 ? "-" : "") + whole + ".5";
}

}  // namespace

Table standingsTable(const ImportSources& sources) {
  std::map<std::pair<int, std::string>, std::vector<Club>> byLeagueSeason;
  for (const auto& [key, team] : sources.databank.teams) {
    const auto& [year, teamId] = key;
    if (!countsForCareers(team.league, year))
      continue;
    byLeagueSeason[{year, team.league}].push_back(
        {teamId, &team, cityOf(sources.facts, team.name), nicknameOf(sources.facts, team.name)});
  }
  Table table{{"year", "league", "place", "team_id", "franchise_id", "city", "nickname", "wins",
               "losses", "ties", "games_behind", "pennant"},
              {}};
  for (auto& [leagueSeason, clubs] : byLeagueSeason) {
    // By percentage; of equal percentages (who share a place), the more games won first.
    std::sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) {
      const Ratio pa = percentageOf(a), pb = percentageOf(b);
      if (!(pa == pb))
        return pb < pa;
      return std::make_tuple(-a.season->wins, a.city, a.nickname) <
             std::make_tuple(-b.season->wins, b.city, b.nickname);
    });
    const TeamSeason& leader = *leaderOf(clubs).season;
    std::size_t place = 0;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      const Club& c = clubs[i];
      const TeamSeason& t = *c.season;
      if (i == 0 || !(percentageOf(c) == percentageOf(clubs[i - 1])))
        place = i + 1;
      const int halfGamesBehind = (leader.wins - t.wins) + (t.losses - leader.losses);
      table.rows.push_back({std::to_string(leagueSeason.first), leagueSeason.second,
                            std::to_string(place), c.teamId, t.franchise, c.city, c.nickname,
                            std::to_string(t.wins), std::to_string(t.losses),
                            std::to_string(std::max(0, t.games - t.wins - t.losses)),
                            gamesText(halfGamesBehind), t.wonPennant ? "yes" : "no"});
    }
  }
  return table;
}

Table franchisesTable(const ImportSources& sources) {
  std::set<std::string> named;
  for (const auto& [key, team] : sources.databank.teams) {
    if (countsForCareers(team.league, key.first))
      named.insert(team.franchise);
  }
  Table table{{"franchise_id", "city", "nickname"}, {}};
  for (const std::string& id : named) {
    const auto found = sources.databank.franchises.find(id);
    if (found == sources.databank.franchises.end())
      throw std::runtime_error("TeamsFranchises.csv names no franchise " + id);
    table.rows.push_back(
        {id, cityOf(sources.facts, found->second), nicknameOf(sources.facts, found->second)});
  }
  return table;
}

}  // namespace qv::tools
