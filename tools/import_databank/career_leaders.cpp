// Ranking careers by category, the official figures of the record books in place of the
// databank's where a correction gives one.
#include "import_databank/career_leaders.h"

#include <algorithm>
#include <stdexcept>

namespace qv::tools {

namespace {

constexpr int kMinimumGames = 1000;        // for the career batting average
constexpr int kMinimumOutsPitched = 3000;  // 1,000 innings, for the career ERA

template <typename Field>
CareerCategory countOf(std::string code, std::string heading, Field field,
                       std::size_t ranksShown = 10) {
  return {std::move(code),
          std::move(heading),
          [field](const CareerTotals& c) { return field(c) > 0; },
          [field](const CareerTotals& c) {
            return Ratio{field(c), 1};
          },
          0,
          false,
          ranksShown};
}

std::vector<CareerCategory> makeCategories() {
  const CareerCategory average{"batting_average",
                               "AVERAGE (1,000 G.)",
                               [](const CareerTotals& c) {
                                 return c.batting.games >= kMinimumGames && c.batting.atBats > 0;
                               },
                               [](const CareerTotals& c) {
                                 return Ratio{c.batting.hits, c.batting.atBats};
                               },
                               3,
                               false,
                               10};
  const CareerCategory earnedRunAverage{
      "earned_run_average",
      "E.R.A. (1,000 INN.)",
      [](const CareerTotals& c) { return c.pitching.outsPitched >= kMinimumOutsPitched; },
      [](const CareerTotals& c) {
        return Ratio{27LL * c.pitching.earnedRuns, c.pitching.outsPitched};
      },
      2,
      true,
      10};
  return {
      average,
      countOf("hits", "HITS", [](const CareerTotals& c) { return c.batting.hits; }),
      countOf("home_runs", "HOME RUNS", [](const CareerTotals& c) { return c.batting.homeRuns; }),
      countOf("runs_batted_in", "RUNS BATTED IN",
              [](const CareerTotals& c) { return c.batting.runsBattedIn; }),
      countOf("runs", "RUNS", [](const CareerTotals& c) { return c.batting.runs; }),
      countOf("doubles", "DOUBLES", [](const CareerTotals& c) { return c.batting.doubles; }),
      countOf("wins", "WINS", [](const CareerTotals& c) { return c.pitching.wins; }),
      countOf("strikeouts", "STRIKEOUTS",
              [](const CareerTotals& c) { return c.pitching.strikeouts; }),
      earnedRunAverage,
      countOf(
          "games_pitched", "GAMES PITCHED", [](const CareerTotals& c) { return c.pitching.games; },
          8),
      countOf(
          "innings_pitched", "INNINGS PITCHED",
          [](const CareerTotals& c) { return c.pitching.outsPitched / 3; }, 8),
      countOf(
          "shutouts", "SHUTOUTS", [](const CareerTotals& c) { return c.pitching.shutouts; }, 8),
  };
}

const CareerCorrection* correctionOf(const ImportSources& sources, const CareerCategory& category,
                                     const std::string& playerId) {
  for (const CareerCorrection& c : sources.facts.careerCorrections)
    if (c.category == category.code && c.playerId == playerId)
      return &c;
  return nullptr;
}

Ratio officialFigure(const ImportSources& sources, const CareerCategory& category,
                     const CareerTotals& career) {
  const CareerCorrection* correction = correctionOf(sources, category, career.playerId);
  return correction ? ratioOfDecimal(correction->officialFigure) : category.figure(career);
}

// Whether `text` is written as the category writes its figures: digits, ".367" or "2.06".
bool hasFigureForm(const CareerCategory& category, const std::string& text) {
  const auto point = text.find('.');
  const bool digitsOnly = std::all_of(text.begin(), text.end(),
                                      [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  if (!digitsOnly || text.empty())
    return false;
  if (category.decimals == 0)
    return point == std::string::npos;
  // An average is written without a leading zero (".367"), an ERA with its whole runs ("2.06").
  const bool wholePart = category.decimals == 2;
  return point != std::string::npos && (point > 0) == wholePart &&
         text.size() - point - 1 == std::size_t(category.decimals) &&
         text.find('.', point + 1) == std::string::npos;
}

}  // namespace

const std::vector<CareerCategory>& careerCategories() {
  static const std::vector<CareerCategory> categories = makeCategories();
  return categories;
}

const CareerCategory& careerCategory(const std::string& code) {
  for (const CareerCategory& c : careerCategories())
    if (c.code == code)
      return c;
  throw std::runtime_error(std::string(kCareerCorrectionsTable) + ": no career category " + code);
}

std::vector<CareerLeader> careerLeadersOf(const ImportSources& sources,
                                          const std::vector<CareerTotals>& careers,
                                          const CareerCategory& category, std::size_t count,
                                          bool withTies) {
  const auto ranked = [&](const CareerTotals& c) {
    const Ratio figure = officialFigure(sources, category, c);
    return category.lowerIsBetter ? Ratio{-figure.numerator, figure.denominator} : figure;
  };
  std::vector<const CareerTotals*> candidates;
  for (const CareerTotals& career : careers)
    if (category.qualifies(career))
      candidates.push_back(&career);
  std::vector<CareerLeader> leaders;
  for (const CareerTotals* c : topOf(candidates, count, ranked, withTies)) {
    const Ratio figure = officialFigure(sources, category, *c);
    const bool tied = !leaders.empty() && leaders.back().figure == figure;
    leaders.push_back({c, figure, tied ? leaders.back().place : leaders.size() + 1});
  }
  return leaders;
}

std::string shownFigure(const CareerCategory& category, const Ratio& figure) {
  if (category.decimals == 0)
    return groupedNumber(figure.numerator / figure.denominator);
  return decimalText(figure, category.decimals, category.decimals == 3);
}

std::string plainFigure(const CareerCategory& category, const Ratio& figure) {
  if (category.decimals == 0)
    return std::to_string(figure.numerator / figure.denominator);
  return shownFigure(category, figure);
}

void checkCareerCorrections(const ImportSources& sources,
                            const std::vector<CareerTotals>& careers) {
  const std::string table = kCareerCorrectionsTable;
  for (const CareerCorrection& c : sources.facts.careerCorrections) {
    const CareerCategory& category = careerCategory(c.category);
    const std::string row = c.category + " " + c.playerId + " " + c.officialFigure;
    const char* example = category.decimals == 0   ? "4191"
                          : category.decimals == 3 ? ".367"
                                                   : "2.06";
    if (!hasFigureForm(category, c.officialFigure))
      throw std::runtime_error(table + ": a figure of " + c.category + " is written like \"" +
                               example + "\", not " + c.officialFigure);
    const bool held = std::any_of(careers.begin(), careers.end(), [&](const CareerTotals& career) {
      return career.playerId == c.playerId && category.qualifies(career);
    });
    if (!held)
      throw std::runtime_error(table + ": the data holds no career for " + row);
  }
}

Table careerLeadersTable(const ImportSources& sources) {
  const std::vector<CareerTotals>& careers = sources.careers;
  Table table{{"category", "rank", "player_id", "figure"}, {}};
  for (const CareerCategory& category : careerCategories())
    for (const CareerLeader& leader :
         careerLeadersOf(sources, careers, category, category.ranksShown, false))
      table.rows.push_back({category.code, std::to_string(leader.place), leader.career->playerId,
                            plainFigure(category, leader.figure)});
  return table;
}

}  // namespace qv::tools
