// Finding the leaders of each league and season, exactly and with every tie, and putting the
// official record's in their place where it credits another player.
#include "import_databank/league_leaders.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "import_databank/ratio.h"

namespace qv::tools {

namespace {

using LeagueYear = std::pair<int, std::string>;

// How the leaders of one list are found and shown.
template <typename Season>
struct LeaderRule {
  std::string award;
  std::function<bool(const Season&)> qualifies;
  std::function<Ratio(const Season&)> value;  // larger is better
  std::function<std::string(const Season&)> show;
  std::function<Ratio(const std::string&)> officialValue;  // of a correction's official figure
};

// The leaders the official record credits in place of the computed ones of their seasons;
// they are appended, and the caller restores the order.
template <typename Season>
void applyCorrections(const ImportSources& sources, const std::vector<Season>& seasons,
                      const LeaderRule<Season>& rule, std::vector<AwardEntry>& leaders) {
  std::vector<AwardEntry> official;
  for (const LeaderCorrection& c : sources.facts.leaderCorrections) {
    if (c.award != rule.award)
      continue;
    const Season* season = findSeason(seasons, c.playerId, c.year, c.league);
    if (!season)
      throw std::runtime_error(c.table + ": " + c.playerId + " has no " + std::to_string(c.year) +
                               " " + c.league + " season");
    const bool ownFigure = c.officialFigure.empty();
    official.push_back(entryFor(sources, c.playerId, c.year, c.league, season->totals.teamId,
                                rule.award, ownFigure ? rule.show(*season) : c.officialFigure));
    // The official figure also ranks him among the major league leaders.
    official.back().value = ownFigure ? rule.value(*season) : rule.officialValue(c.officialFigure);
  }
  std::erase_if(leaders, [&](const AwardEntry& e) {
    return std::any_of(official.begin(), official.end(), [&](const AwardEntry& o) {
      return o.year == e.year && o.league == e.league;
    });
  });
  leaders.insert(leaders.end(), official.begin(), official.end());
}

// The leaders by the rule among the seasons that qualify, then the official record's.
template <typename Season>
std::vector<AwardEntry> leadersOf(const ImportSources& sources, const std::vector<Season>& seasons,
                                  const LeaderRule<Season>& rule) {
  std::map<LeagueYear, std::vector<const Season*>> best;
  for (const Season& s : seasons) {
    if (!rule.qualifies(s))
      continue;
    auto& leaders = best[{s.totals.year, s.totals.league}];
    if (!leaders.empty() && rule.value(s) < rule.value(*leaders.front()))
      continue;
    if (!leaders.empty() && rule.value(*leaders.front()) < rule.value(s))
      leaders.clear();
    leaders.push_back(&s);
  }
  std::vector<AwardEntry> entries;
  for (const auto& [leagueYear, leaders] : best)
    for (const Season* s : leaders) {
      entries.push_back(entryFor(sources, s->totals.playerId, s->totals.year, s->totals.league,
                                 s->totals.teamId, rule.award, rule.show(*s)));
      entries.back().value = rule.value(*s);
    }
  applyCorrections(sources, seasons, rule, entries);
  std::stable_sort(entries.begin(), entries.end(), byYearLeagueName);
  return entries;
}

Ratio battingAverage(const BattingSeason& s) {
  return {s.totals.hits, s.totals.atBats};
}

// A count of a season (home runs, runs batted in, wins, strikeouts); the leaders are those
// with the most, at least one.
template <typename Season, typename Stint>
LeaderRule<Season> countingRule(const std::string& award, int Stint::*count) {
  return {award, [count](const Season& s) { return s.totals.*count > 0; },
          [count](const Season& s) {
            return Ratio{s.totals.*count, 1};
          },
          [count](const Season& s) { return std::to_string(s.totals.*count); }, ratioOfDecimal};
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
  return leadersOf(sources, sources.batting,
                   countingRule<BattingSeason>("H", &BattingStint::homeRuns));
}

std::vector<AwardEntry> runsBattedInLeaders(const ImportSources& sources) {
  return leadersOf(sources, sources.batting,
                   countingRule<BattingSeason>("I", &BattingStint::runsBattedIn));
}

std::vector<AwardEntry> winsLeaders(const ImportSources& sources) {
  return leadersOf(sources, sources.pitching,
                   countingRule<PitchingSeason>(kWinsList, &PitchingStint::wins));
}

std::vector<AwardEntry> strikeoutLeaders(const ImportSources& sources) {
  return leadersOf(sources, sources.pitching,
                   countingRule<PitchingSeason>(kStrikeoutsList, &PitchingStint::strikeouts));
}

std::vector<AwardEntry> battingChampions(const ImportSources& sources) {
  return leadersOf(sources, sources.batting,
                   LeaderRule<BattingSeason>{"B", qualifiesForBattingTitle, battingAverage,
                                             [](const BattingSeason& s) {
                                               return decimalText(battingAverage(s), 3, true);
                                             },
                                             ratioOfDecimal});
}

std::vector<AwardEntry> earnedRunAverageLeaders(const ImportSources& sources) {
  // Lower is better, so the ratio compared is the negated earned-run average.
  const auto negated = [](Ratio r) { return Ratio{-r.numerator, r.denominator}; };
  const auto earnedRunAverage = [](const PitchingSeason& s) {
    return Ratio{27LL * s.totals.earnedRuns, s.totals.outsPitched};
  };
  return leadersOf(
      sources, sources.pitching,
      LeaderRule<PitchingSeason>{
          "E",
          [](const PitchingSeason& s) {
            return s.totals.outsPitched > 0 && s.totals.outsPitched >= 3 * s.mainTeamGames;
          },
          [=](const PitchingSeason& s) { return negated(earnedRunAverage(s)); },
          [=](const PitchingSeason& s) { return decimalText(earnedRunAverage(s), 2, false); },
          [=](const std::string& figure) { return negated(ratioOfDecimal(figure)); }});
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
