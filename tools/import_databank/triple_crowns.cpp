// The triple crowns: in each season and league, the player among the leaders of all three of a
// crown's categories, as the corrected leader lists give them. A lead shared with another
// player counts, as the lists of the triple crowns count it.
#include "data/triple_crowns.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "import_databank/league_leaders.h"

namespace qv::tools {

namespace {

using LeagueSeason = std::pair<int, std::string>;  // year, league letter

// The leaders of each league season of one category.
std::map<LeagueSeason, std::vector<const AwardEntry*>> bySeason(
    const std::vector<AwardEntry>& entries) {
  std::map<LeagueSeason, std::vector<const AwardEntry*>> seasons;
  for (const AwardEntry& e : entries) seasons[{e.year, e.league}].push_back(&e);
  return seasons;
}

const AwardEntry* entryOf(const std::vector<const AwardEntry*>& leaders, const std::string& id) {
  const auto found = std::find_if(leaders.begin(), leaders.end(),
                                  [&](const AwardEntry* e) { return e->playerId == id; });
  return found == leaders.end() ? nullptr : *found;
}

}  // namespace

Table tripleCrownsTable(const std::map<std::string_view, std::vector<AwardEntry>>& leaders) {
  using Row = std::vector<std::string>;
  std::vector<std::tuple<LeagueSeason, std::size_t, Row>> crowns;
  for (std::size_t c = 0; c < std::size(kTripleCrowns); ++c) {
    const TripleCrown& crown = kTripleCrowns[c];
    std::array<std::map<LeagueSeason, std::vector<const AwardEntry*>>, 3> led;
    for (std::size_t i = 0; i < 3; ++i) led[i] = bySeason(leaders.at(crown.categories[i]));
    for (const auto& [season, first] : led[0])
      for (const AwardEntry* holder : first) {
        std::array<const AwardEntry*, 3> of{holder, nullptr, nullptr};
        std::string tied;
        for (std::size_t i = 0; i < 3; ++i) {
          const auto seasonLed = led[i].find(season);
          if (seasonLed == led[i].end())
            break;
          of[i] = entryOf(seasonLed->second, holder->playerId);
          if (of[i] != nullptr && seasonLed->second.size() > 1)
            tied += (tied.empty() ? "" : ",") + std::string(crown.categories[i]);
        }
        if (std::find(of.begin(), of.end(), nullptr) != of.end())
          continue;
        crowns.emplace_back(
            season, c,
            Row{std::string(crown.code), std::to_string(holder->year), holder->lastName,
                holder->firstName, holder->league, holder->team, of[0]->statistic, of[1]->statistic,
                of[2]->statistic, tied, holder->playerId});
      }
  }
  // By year, the American League first, then in the order of the crowns.
  std::stable_sort(crowns.begin(), crowns.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  Table table{{"crown", "year", "last_name", "first_name", "league", "team", "first", "second",
               "third", "tied", "player_id"},
              {}};
  for (auto& [season, crown, row] : crowns) table.rows.push_back(std::move(row));
  return table;
}

}  // namespace qv::tools
