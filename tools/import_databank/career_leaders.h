// The career leaders through 1960 by category, with the official figures of the record books
// where they differ from the databank's (career_figure_corrections.tsv).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/table_io.h"
#include "import_databank/award_entry.h"
#include "import_databank/career_totals.h"

namespace qv::tools {

struct CareerCategory {
  std::string code;  // stable: "batting_average", "hits", ...
  std::string heading;
  std::function<bool(const CareerTotals&)> qualifies;
  std::function<Ratio(const CareerTotals&)> figure;  // the databank's
  int decimals = 0;  // 0 for a count ("4,191"), 3 for an average (".367"), 2 for an ERA
  bool lowerIsBetter = false;
  std::size_t ranksShown = 10;  // in the all-time leaders text
};

// Every category, in the order of the all-time leaders text.
const std::vector<CareerCategory>& careerCategories();
const CareerCategory& careerCategory(const std::string& code);

struct CareerLeader {
  const CareerTotals* career = nullptr;
  Ratio figure;           // the official one
  std::size_t place = 0;  // careers with the same figure share a place: 3, 3, 5
};

// The first `count` careers of the category by their official figures (ties by name), with
// `withTies` also every one tied with the last of them.
std::vector<CareerLeader> careerLeadersOf(const ImportSources& sources,
                                          const std::vector<CareerTotals>& careers,
                                          const CareerCategory& category, std::size_t count,
                                          bool withTies);

// A figure as the leaders text shows it ("4,191", ".367", "2.06"), and as a plain number
// ("4191", ".367", "2.06").
std::string shownFigure(const CareerCategory& category, const Ratio& figure);
std::string plainFigure(const CareerCategory& category, const Ratio& figure);

// Fails, naming the table's row, on a correction of a category the leaders do not show or of
// a player without a career in it.
void checkCareerCorrections(const ImportSources& sources, const std::vector<CareerTotals>& careers);

// The leaders the all-time leaders text shows, as rows: category, rank, player_id, figure.
Table careerLeadersTable(const ImportSources& sources);

}  // namespace qv::tools
