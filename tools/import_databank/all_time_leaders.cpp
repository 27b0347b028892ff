// The all-time leaders text: career leaders in three columns, four pages of 13 lines.
#include <algorithm>
#include <stdexcept>

#include "import_databank/career_leaders.h"
#include "import_databank/display_text.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

namespace {

constexpr std::size_t kLineWidth = kLeaderLineWidth;
constexpr std::size_t kColumnWidth = 24;  // rank 2, blank, name 15, blank, figure 5
constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kPageLines = 13;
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

// A page: its heading, the column heads, the ranks of three categories side by side.
std::vector<std::string> pageOf(const ImportSources& sources,
                                const std::vector<CareerTotals>& careers,
                                const std::string& heading,
                                const std::vector<const CareerCategory*>& categories) {
  std::vector<std::string> lines{centred(heading)};
  std::string heads;
  std::vector<std::vector<CareerLeader>> columns;
  std::size_t rows = 0;
  for (const CareerCategory* c : categories) {
    heads += padded("   " + c->heading, kColumnWidth + 3);
    columns.push_back(careerLeadersOf(sources, careers, *c, c->ranksShown, false));
    rows = std::max(rows, c->ranksShown);
  }
  lines.push_back(trimmedRight(heads));
  for (std::size_t rank = 0; rank < rows; ++rank) {
    std::string line;
    for (std::size_t column = 0; column < categories.size(); ++column) {
      if (rank >= columns[column].size()) {  // fewer careers qualify than there are ranks
        line += std::string(kColumnWidth + 3, ' ');
        continue;
      }
      const CareerLeader& leader = columns[column][rank];
      const Person name = displayName(sources.databank, sources.facts, leader.career->playerId);
      line += padded(rightAligned(std::to_string(leader.place), 2) + " " +
                         padded(shortName(name), kNameWidth) + " " +
                         rightAligned(shownFigure(*categories[column], leader.figure), 5),
                     kColumnWidth + 3);
    }
    lines.push_back(trimmedRight(line));
  }
  return lines;
}

}  // namespace

std::vector<std::string> allTimeLeaderLines(const ImportSources& sources) {
  const std::vector<CareerTotals>& careers = sources.careers;
  const std::string through = ", MAJOR LEAGUES 1876-1960";
  const std::vector<CareerCategory>& categories = careerCategories();
  constexpr std::size_t kPerPage = 3;
  std::vector<std::string> lines;
  for (std::size_t first = 0; first < categories.size(); first += kPerPage) {
    std::vector<const CareerCategory*> shown;
    for (std::size_t i = first; i < std::min(first + kPerPage, categories.size()); ++i)
      shown.push_back(&categories[i]);
    const bool pitching = first >= 2 * kPerPage;
    std::vector<std::string> page = pageOf(
        sources, careers,
        std::string(pitching ? "CAREER PITCHING LEADERS" : "CAREER BATTING LEADERS") + through,
        shown);
    const bool last = first + kPerPage >= categories.size();
    page.push_back(last ? centred("Computed from the Baseball Databank / Lahman Baseball "
                                  "Database, CC BY-SA 3.0")
                        : "");
    if (page.size() > kPageLines)
      throw std::runtime_error("all-time leaders: a page of more than 13 lines");
    lines.insert(lines.end(), page.begin(), page.end());
  }
  return lines;
}

}  // namespace qv::tools
