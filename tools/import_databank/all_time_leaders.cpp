// The all-time leaders text: career leaders in three columns, four pages of 13 lines.
#include <functional>
#include <stdexcept>

#include "import_databank/career_totals.h"
#include "import_databank/display_text.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

namespace {

constexpr std::size_t kLineWidth = 78;
constexpr std::size_t kColumnWidth = 24;  // rank 2, blank, name 15, blank, figure 5
constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kPageLines = 13;
constexpr int kMinimumGames = 1000;        // for the career batting average
constexpr int kMinimumOutsPitched = 3000;  // 1,000 innings, for the career ERA

struct Category {
  std::string heading;
  std::function<bool(const CareerTotals&)> qualifies;
  std::function<Ratio(const CareerTotals&)> value;  // larger is better
  std::function<std::string(const CareerTotals&)> figure;
};

std::string padded(std::string text, std::size_t width) {
  const std::size_t shown = displayWidth(text);
  if (shown > width)
    throw std::runtime_error("all-time leaders: \"" + text + "\" is too wide");
  return text + std::string(width - shown, ' ');
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, displayWidth(text)), ' ') + text;
}

// "Ty Cobb"; where the whole name does not fit, the last word of a first name of several
// ("Old Hoss Radbourn" -> "Hoss Radbourn"), else the initial ("C. Mathewson").
std::string shortName(const Person& name) {
  const std::string whole = name.firstName + " " + name.lastName;
  if (displayWidth(whole) <= kNameWidth)
    return whole;
  const std::size_t lastWord = name.firstName.rfind(' ');
  if (lastWord != std::string::npos) {
    const std::string shorter = name.firstName.substr(lastWord + 1) + " " + name.lastName;
    if (displayWidth(shorter) <= kNameWidth)
      return shorter;
  }
  return padded(name.firstName.substr(0, 1) + ". " + name.lastName, kNameWidth);
}

std::string trimmedRight(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string centred(const std::string& text) {
  return std::string((kLineWidth - displayWidth(text)) / 2, ' ') + text;
}

// A page: its heading, the column heads, `rows` ranks of the three categories side by side.
std::vector<std::string> pageOf(const ImportSources& sources,
                                const std::vector<CareerTotals>& careers,
                                const std::string& heading, const std::vector<Category>& categories,
                                std::size_t rows) {
  std::vector<std::string> lines{centred(heading)};
  std::string heads;
  std::vector<std::vector<const CareerTotals*>> columns;
  for (const Category& c : categories) {
    heads += padded("   " + c.heading, kColumnWidth + 3);
    std::vector<const CareerTotals*> candidates;
    for (const CareerTotals& career : careers)
      if (c.qualifies(career))
        candidates.push_back(&career);
    columns.push_back(topOf(candidates, rows, c.value, false));
  }
  lines.push_back(trimmedRight(heads));
  // Careers with the same figure share a place, as the record books rank them: 3, 3, 5.
  std::vector<std::vector<std::size_t>> places(columns.size());
  for (std::size_t column = 0; column < columns.size(); ++column)
    for (std::size_t rank = 0; rank < columns[column].size(); ++rank) {
      const auto& value = categories[column].value;
      const bool tied =
          rank > 0 && value(*columns[column][rank]) == value(*columns[column][rank - 1]);
      places[column].push_back(tied ? places[column].back() : rank + 1);
    }
  for (std::size_t rank = 0; rank < rows; ++rank) {
    std::string line;
    for (std::size_t column = 0; column < categories.size(); ++column) {
      if (rank >= columns[column].size()) {  // fewer careers qualify than there are ranks
        line += std::string(kColumnWidth + 3, ' ');
        continue;
      }
      const CareerTotals& c = *columns[column][rank];
      const Person name = displayName(sources.databank, sources.facts, c.playerId);
      line += padded(rightAligned(std::to_string(places[column][rank]), 2) + " " +
                         padded(shortName(name), kNameWidth) + " " +
                         rightAligned(categories[column].figure(c), 5),
                     kColumnWidth + 3);
    }
    lines.push_back(trimmedRight(line));
  }
  return lines;
}

template <typename Field>
Category countOf(std::string heading, Field field) {
  return {std::move(heading), [field](const CareerTotals& c) { return field(c) > 0; },
          [field](const CareerTotals& c) {
            return Ratio{field(c), 1};
          },
          [field](const CareerTotals& c) { return groupedNumber(field(c)); }};
}

}  // namespace

std::vector<std::string> allTimeLeaderLines(const ImportSources& sources) {
  const std::vector<CareerTotals> careers = careerTotals(sources.databank);
  const Category average{"AVERAGE (1,000 G.)",
                         [](const CareerTotals& c) {
                           return c.batting.games >= kMinimumGames && c.batting.atBats > 0;
                         },
                         [](const CareerTotals& c) {
                           return Ratio{c.batting.hits, c.batting.atBats};
                         },
                         [](const CareerTotals& c) {
                           return decimalText({c.batting.hits, c.batting.atBats}, 3, true);
                         }};
  const Category earnedRunAverage{
      "E.R.A. (1,000 INN.)",
      [](const CareerTotals& c) { return c.pitching.outsPitched >= kMinimumOutsPitched; },
      [](const CareerTotals& c) {
        return Ratio{-27LL * c.pitching.earnedRuns, c.pitching.outsPitched};
      },
      [](const CareerTotals& c) {
        return decimalText({27LL * c.pitching.earnedRuns, c.pitching.outsPitched}, 2, false);
      }};
  const std::string through = ", MAJOR LEAGUES 1876-1960";
  std::vector<std::string> lines;
  auto addPage = [&](std::vector<std::string> page, bool blankAfter) {
    if (blankAfter)
      page.push_back("");
    if (page.size() > kPageLines)
      throw std::runtime_error("all-time leaders: a page of more than 13 lines");
    lines.insert(lines.end(), page.begin(), page.end());
  };
  addPage(pageOf(sources, careers, "CAREER BATTING LEADERS" + through,
                 {average, countOf("HITS", [](const CareerTotals& c) { return c.batting.hits; }),
                  countOf("HOME RUNS", [](const CareerTotals& c) { return c.batting.homeRuns; })},
                 10),
          true);
  addPage(pageOf(sources, careers, "CAREER BATTING LEADERS" + through,
                 {countOf("RUNS BATTED IN",
                          [](const CareerTotals& c) { return c.batting.runsBattedIn; }),
                  countOf("RUNS", [](const CareerTotals& c) { return c.batting.runs; }),
                  countOf("DOUBLES", [](const CareerTotals& c) { return c.batting.doubles; })},
                 10),
          true);
  addPage(
      pageOf(sources, careers, "CAREER PITCHING LEADERS" + through,
             {countOf("WINS", [](const CareerTotals& c) { return c.pitching.wins; }),
              countOf("STRIKEOUTS", [](const CareerTotals& c) { return c.pitching.strikeouts; }),
              earnedRunAverage},
             10),
      true);
  std::vector<std::string> last = pageOf(
      sources, careers, "CAREER PITCHING LEADERS" + through,
      {countOf("GAMES PITCHED", [](const CareerTotals& c) { return c.pitching.games; }),
       countOf("INNINGS PITCHED", [](const CareerTotals& c) { return c.pitching.outsPitched / 3; }),
       countOf("SHUTOUTS", [](const CareerTotals& c) { return c.pitching.shutouts; })},
      8);
  last.push_back(
      centred("Computed from the Baseball Databank / Lahman Baseball Database, CC BY-SA 3.0"));
  addPage(last, false);
  return lines;
}

}  // namespace qv::tools
