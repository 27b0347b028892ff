// Finding the leaders of each league and season, exactly and with every tie.
#include "import_databank/league_leaders.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "import_databank/ratio.h"

namespace qv::tools {

namespace {

using LeagueYear = std::pair<int, std::string>;

// Leaders by `value` (a Ratio, larger is better) among the seasons that qualify.
template <typename Season, typename Qualifies, typename Value, typename Show>
std::vector<AwardEntry> leadersOf(const ImportSources& sources, const std::vector<Season>& seasons,
                                  const std::string& award, Qualifies qualifies, Value value,
                                  Show show) {
  std::map<LeagueYear, std::vector<const Season*>> best;
  for (const Season& s : seasons) {
    if (!qualifies(s))
      continue;
    auto& leaders = best[{s.totals.year, s.totals.league}];
    if (!leaders.empty() && value(s) < value(*leaders.front()))
      continue;
    if (!leaders.empty() && value(*leaders.front()) < value(s))
      leaders.clear();
    leaders.push_back(&s);
  }
  std::vector<AwardEntry> entries;
  for (const auto& [leagueYear, leaders] : best) {
    std::vector<AwardEntry> tied;
    for (const Season* s : leaders) {
      tied.push_back(entryFor(sources, s->totals.playerId, s->totals.year, s->totals.league,
                              s->totals.teamId, award, show(*s)));
      tied.back().value = value(*s);
    }
    std::sort(tied.begin(), tied.end(), [](const AwardEntry& a, const AwardEntry& b) {
      return std::tie(a.lastName, a.firstName) < std::tie(b.lastName, b.firstName);
    });
    entries.insert(entries.end(), tied.begin(), tied.end());
  }
  return entries;
}

Ratio battingAverage(const BattingSeason& s) {
  return {s.totals.hits, s.totals.atBats};
}

std::string battingAverageText(const BattingSeason& s) {
  return decimalText(battingAverage(s), 3, true);
}

// Lower is better, so the ratio compared is the negated earned-run average.
Ratio negatedEarnedRunAverage(const PitchingSeason& s) {
  return {-27LL * s.totals.earnedRuns, s.totals.outsPitched};
}

std::string earnedRunAverageText(const PitchingSeason& s) {
  return decimalText({27LL * s.totals.earnedRuns, s.totals.outsPitched}, 2, false);
}

// The official record's champion in place of the computed one, where a correction says so.
void applyCorrections(const ImportSources& sources, std::vector<AwardEntry>& champions) {
  for (const BattingTitleCorrection& c : sources.facts.battingTitleCorrections) {
    const BattingSeason* season = findSeason(sources.batting, c.playerId, c.year, c.league);
    if (!season)
      throw std::runtime_error("batting title correction: no " + std::to_string(c.year) + " " +
                               c.league + " season of " + c.playerId);
    const std::string letter = leagueLetter(c.league);
    auto first = std::find_if(champions.begin(), champions.end(), [&](const AwardEntry& e) {
      return e.year == c.year && e.league == letter;
    });
    auto last = std::find_if(first, champions.end(), [&](const AwardEntry& e) {
      return e.year != c.year || e.league != letter;
    });
    const auto at = champions.erase(first, last);
    const std::string average =
        c.officialAverage.empty() ? battingAverageText(*season) : c.officialAverage;
    AwardEntry champion =
        entryFor(sources, c.playerId, c.year, c.league, season->totals.teamId, "B", average);
    // The official figure ranks him among the major league leaders too: ".385" is 385/1000.
    champion.value = c.officialAverage.empty()
                         ? battingAverage(*season)
                         : Ratio{std::stoll(c.officialAverage.substr(1)), 1000};
    champions.insert(at, champion);
  }
}

}  // namespace

bool qualifiesForBattingTitle(const BattingSeason& season) {
  const BattingStint& t = season.totals;
  const int teamGames = season.mainTeamGames;
  if (t.atBats == 0)
    return false;
  if (t.year <= 1919)
    return 10 * t.games >= 6 * teamGames;
  if (t.year <= 1950)
    return t.games >= 100;
  if (t.year <= 1956)
    return 10 * t.atBats >= 26 * teamGames;
  const int plateAppearances =
      t.atBats + t.walks + t.hitByPitch + t.sacrificeHits + t.sacrificeFlies;
  return 10 * plateAppearances >= 31 * teamGames;
}

std::vector<AwardEntry> homeRunLeaders(const ImportSources& sources) {
  return leadersOf(
      sources, sources.batting, "H", [](const BattingSeason& s) { return s.totals.homeRuns > 0; },
      [](const BattingSeason& s) {
        return Ratio{s.totals.homeRuns, 1};
      },
      [](const BattingSeason& s) { return std::to_string(s.totals.homeRuns); });
}

std::vector<AwardEntry> runsBattedInLeaders(const ImportSources& sources) {
  return leadersOf(
      sources, sources.batting, "I",
      [](const BattingSeason& s) { return s.totals.runsBattedIn > 0; },
      [](const BattingSeason& s) {
        return Ratio{s.totals.runsBattedIn, 1};
      },
      [](const BattingSeason& s) { return std::to_string(s.totals.runsBattedIn); });
}

std::vector<AwardEntry> battingChampions(const ImportSources& sources) {
  std::vector<AwardEntry> champions = leadersOf(
      sources, sources.batting, "B", qualifiesForBattingTitle, battingAverage, battingAverageText);
  applyCorrections(sources, champions);
  return champions;
}

std::vector<AwardEntry> earnedRunAverageLeaders(const ImportSources& sources) {
  return leadersOf(
      sources, sources.pitching, "E",
      [](const PitchingSeason& s) {
        return s.totals.outsPitched > 0 && s.totals.outsPitched >= 3 * s.mainTeamGames;
      },
      negatedEarnedRunAverage, earnedRunAverageText);
}

std::vector<AwardEntry> majorLeagueLeaders(const std::vector<AwardEntry>& battingChampions,
                                           const std::vector<AwardEntry>& homeRunLeaders,
                                           const std::vector<AwardEntry>& runsBattedInLeaders) {
  std::map<int, std::vector<AwardEntry>> byYear;
  for (const auto* leaders : {&battingChampions, &homeRunLeaders, &runsBattedInLeaders}) {
    std::map<int, std::vector<AwardEntry>> best;
    for (const AwardEntry& e : *leaders) {
      auto& top = best[e.year];
      if (!top.empty() && e.value < top.front().value)
        continue;
      if (!top.empty() && top.front().value < e.value)
        top.clear();
      top.push_back(e);
    }
    for (auto& [year, top] : best) byYear[year].insert(byYear[year].end(), top.begin(), top.end());
  }
  std::vector<AwardEntry> entries;
  for (auto& [year, top] : byYear) entries.insert(entries.end(), top.begin(), top.end());
  return entries;
}

}  // namespace qv::tools
