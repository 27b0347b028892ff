// The record books' figures of a season or a career that the season lines do not sum to: the
// card shows them in place of the sums, and says so.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "import_databank/career_leaders.h"
#include "import_databank/league_leaders.h"
#include "import_databank/season_lines.h"

namespace qv::tools {

namespace {

// The leader category that a correction corrects: the one whose table and key it names.
const LeaderCategory& categoryCorrectedBy(const LeaderCorrection& c) {
  for (const LeaderCategory& category : kLeaderCategories)
    if (category.corrections == c.table && category.correctionKey == c.award)
      return category;
  throw std::logic_error(c.table + ": no leader category is corrected under " + c.award);
}

// The category's figure of the player's lines of one league season, as its leaders are
// figured and written; empty for a rate without its divisor.
std::string seasonFigureOf(const LeaderCategory& category, const std::vector<SeasonLine>& lines,
                           const LeaderCorrection& c) {
  const auto total = [&](const auto& terms) {
    std::int64_t sum = 0;
    for (const SeasonLine& line : lines) {
      if (line.playerId != c.playerId || line.year != c.year || line.league != c.league)
        continue;
      for (const ColumnTerm& term : terms)
        if (!term.column.empty())
          sum += std::int64_t{term.times} * lineFigure(line, category.table, term.column);
    }
    return sum;
  };
  const bool rate = !category.per.front().column.empty();
  const Ratio figure{category.scale * total(category.columns), rate ? total(category.per) : 1};
  return figure.denominator == 0 ? "" : figureText(category.style, figure);
}

// The sum of the player's lines that `keep` keeps, as a career's totals are.
template <typename Keep>
CareerTotals sumOf(const std::vector<SeasonLine>& lines, const std::string& playerId, Keep keep) {
  CareerTotals sum;
  sum.playerId = playerId;
  for (const SeasonLine& line : lines) {
    if (line.playerId != playerId || !keep(line))
      continue;
    addStint(sum.batting, line.batting);
    addStint(sum.pitching, line.pitching);
  }
  return sum;
}

// The category's figure of the sum, written as the corrections write theirs; empty for an
// average without at-bats or innings.
std::string figureOf(const CareerCategory& category, const CareerTotals& sum) {
  const Ratio figure = category.figure(sum);
  return figure.denominator == 0 ? "" : plainFigure(category, figure);
}

}  // namespace

Table officialFiguresTable(const ImportSources& sources, const std::vector<SeasonLine>& lines) {
  Table table{{"player_id", "year", "league", "category", "lines_figure", "official_figure"}, {}};
  for (const LeaderCorrection& c : sources.facts.leaderCorrections) {
    if (c.officialFigure.empty())
      continue;
    const LeaderCategory& category = categoryCorrectedBy(c);
    const std::string summed = seasonFigureOf(category, lines, c);
    if (summed != c.officialFigure)
      table.rows.push_back({c.playerId, std::to_string(c.year), c.league,
                            std::string(category.column), summed, c.officialFigure});
  }
  for (const CareerCorrection& c : sources.facts.careerCorrections) {
    const CareerCategory& category = careerCategory(c.category);
    const std::string summed =
        figureOf(category, sumOf(lines, c.playerId, [](const auto&) { return true; }));
    if (summed != c.officialFigure)
      table.rows.push_back({c.playerId, "", "", category.code, summed, c.officialFigure});
  }
  // By player; a career's figures after his seasons'.
  std::stable_sort(table.rows.begin(), table.rows.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a[0], a[1].empty(), a[1]) < std::make_tuple(b[0], b[1].empty(), b[1]);
  });
  return table;
}

}  // namespace qv::tools
