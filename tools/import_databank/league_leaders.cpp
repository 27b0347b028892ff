// Finding the leaders of each league and season by a category's row, exactly and with every
// tie, and putting the official record's in their place where it credits another player.
#include "import_databank/league_leaders.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/figure_text.h"
#include "import_databank/ratio.h"

namespace qv::tools {

namespace {

using LeagueYear = std::pair<int, std::string>;

// A category's figure of a season, from the figures its stints summed.
class CategoryFigure {
 public:
  explicit CategoryFigure(const LeaderCategory& category) : scale_(category.scale) {
    const std::vector<std::string> columns = figureColumns(category.table);
    const auto resolve = [&](const auto& terms, std::vector<std::pair<std::size_t, int>>& into) {
      for (const ColumnTerm& term : terms) {
        if (term.column.empty())
          continue;
        const auto at = std::find(columns.begin(), columns.end(), term.column);
        into.emplace_back(static_cast<std::size_t>(at - columns.begin()), term.times);
      }
    };
    resolve(category.columns, sum_);
    resolve(category.per, per_);
  }

  // The figure itself: a count over 1, or a rate over a positive denominator (0 for none).
  Ratio of(const std::vector<int>& figures) const {
    const auto total = [&](const auto& terms) {
      std::int64_t value = 0;
      for (const auto& [column, times] : terms)
        value += std::int64_t{times} * (column < figures.size() ? figures[column] : 0);
      return value;
    };
    return {scale_ * total(sum_), per_.empty() ? 1 : total(per_)};
  }

 private:
  std::vector<std::pair<std::size_t, int>> sum_, per_;
  std::int64_t scale_;
};

// The rules of one table's titles; those of both tables are the rule's own test (qualifies).
bool qualifiesBy(Qualification rule, const BattingSeason& season) {
  if (rule == Qualification::BattingTitle)
    return qualifiesForBattingTitle(season);
  throw std::logic_error("a pitching title's rule for a batting category");
}

bool qualifiesBy(Qualification rule, const PitchingSeason& season) {
  const int outs = season.totals.outsPitched;
  if (rule == Qualification::EarnedRunAverageTitle)
    return outs > 0 && outs >= 3 * season.mainTeamGames;
  throw std::logic_error("a batting title's rule for a pitching category");
}

// How the leaders of one category are found and shown.
template <typename Season>
struct LeaderRule {
  const LeaderCategory& category;
  CategoryFigure figure;

  Ratio figureOf(const Season& s) const { return figure.of(s.totals.figures); }
  bool qualifies(const Season& s) const {
    const Ratio f = figureOf(s);
    if (f.denominator <= 0)
      return false;
    switch (category.qualification) {
      case Qualification::AtLeastOne:
        return f.numerator > 0;
      case Qualification::PerAtLeast:
        return f.denominator >= category.perAtLeast;
      default:
        return qualifiesBy(category.qualification, s);
    }
  }
  // Larger is better.
  Ratio ranked(const Ratio& f) const {
    return category.better == Better::Lower ? Ratio{-f.numerator, f.denominator} : f;
  }
  std::string award() const {
    return category.letter == '\0' ? std::string() : std::string(1, category.letter);
  }
};

// The leaders the official record credits in place of the computed ones of their seasons;
// they are appended, and the caller restores the order.
template <typename Season>
void applyCorrections(const ImportSources& sources, const std::vector<Season>& seasons,
                      const LeaderRule<Season>& rule, std::vector<AwardEntry>& leaders) {
  const LeaderCategory& category = rule.category;
  std::vector<AwardEntry> official;
  for (const LeaderCorrection& c : sources.facts.leaderCorrections) {
    if (c.table != category.corrections || c.award != category.correctionKey)
      continue;
    const Season* season = findSeason(seasons, c.playerId, c.year, c.league);
    if (!season)
      throw std::runtime_error(c.table + ": " + c.playerId + " has no " + std::to_string(c.year) +
                               " " + c.league + " season");
    const bool ownFigure = c.officialFigure.empty();
    const Ratio figure =
        ownFigure ? rule.figureOf(*season) : figureOfText(category.style, c.officialFigure);
    official.push_back(entryFor(sources, c.playerId, c.year, c.league, season->totals.teamId,
                                rule.award(),
                                ownFigure ? figureText(category.style, figure) : c.officialFigure));
    // The official figure also ranks him among the major league leaders.
    official.back().value = rule.ranked(figure);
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
                                  const LeaderCategory& category) {
  const LeaderRule<Season> rule{category, CategoryFigure(category)};
  std::map<LeagueYear, std::vector<const Season*>> best;
  for (const Season& s : seasons) {
    if (!rule.qualifies(s))
      continue;
    auto& leaders = best[{s.totals.year, s.totals.league}];
    const Ratio value = rule.ranked(rule.figureOf(s));
    if (!leaders.empty() && value < rule.ranked(rule.figureOf(*leaders.front())))
      continue;
    if (!leaders.empty() && rule.ranked(rule.figureOf(*leaders.front())) < value)
      leaders.clear();
    leaders.push_back(&s);
  }
  std::vector<AwardEntry> entries;
  for (const auto& [leagueYear, leaders] : best)
    for (const Season* s : leaders) {
      const Ratio figure = rule.figureOf(*s);
      entries.push_back(entryFor(sources, s->totals.playerId, s->totals.year, s->totals.league,
                                 s->totals.teamId, rule.award(),
                                 figureText(category.style, figure)));
      entries.back().value = rule.ranked(figure);
    }
  applyCorrections(sources, seasons, rule, entries);
  std::stable_sort(entries.begin(), entries.end(), byYearLeagueName);
  return entries;
}

}  // namespace

bool qualifiesForBattingTitle(const BattingSeason& season) {
  const BattingStint& t = season.totals;
  const int teamGames = season.mainTeamGames;
  if (t.atBats == 0)
    return false;
  if (t.year <= 1919)
    return 10 * t.games >= 6 * teamGames;
  // From 1936 the American League asked 400 at-bats in place of 100 games.
  if (t.year <= 1950)
    return t.year >= 1936 && t.league == "AL" ? t.atBats >= 400 : t.games >= 100;
  if (t.year <= 1956)
    return 10 * t.atBats >= 26 * teamGames;
  const int plateAppearances =
      t.atBats + t.walks + t.hitByPitch + t.sacrificeHits + t.sacrificeFlies;
  return 10 * plateAppearances >= 31 * teamGames;
}

std::vector<AwardEntry> leagueLeaders(const ImportSources& sources,
                                      const LeaderCategory& category) {
  return category.table == StatisticsTable::Batting
             ? leadersOf(sources, sources.batting, category)
             : leadersOf(sources, sources.pitching, category);
}

std::vector<AwardEntry> majorLeagueLeaders(
    const std::map<std::string_view, std::vector<AwardEntry>>& leaders) {
  std::map<int, std::vector<AwardEntry>> byYear;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (!category.majorLeagueLeaders)
      continue;
    std::map<int, std::vector<AwardEntry>> best;
    for (const AwardEntry& e : leaders.at(category.code)) {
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

std::string figureText(FigureStyle style, const Ratio& figure) {
  return qv::figureText(style, figure.numerator, figure.denominator);
}

Ratio figureOfText(FigureStyle style, std::string_view text) {
  if (style != FigureStyle::Innings)
    return ratioOfDecimal(text);
  const std::size_t point = text.find('.');
  const Ratio whole = ratioOfDecimal(text.substr(0, point));
  const std::int64_t thirds =
      point == std::string_view::npos ? 0 : ratioOfDecimal(text.substr(point + 1)).numerator;
  return {3 * whole.numerator + thirds, 1};
}

}  // namespace qv::tools
