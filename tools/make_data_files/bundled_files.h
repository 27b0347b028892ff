// Which table of data/ each of the sixteen data files is made from.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qv::tools {

struct AwardFileSource {
  std::string_view fileName;
  std::string_view table;
  bool inMasterFile;  // its records are part of the master award file "X009.DAT"
};

// In the order their records join the master award file (then sorted by year, stably).
constexpr std::array<AwardFileSource, 11> kAwardFiles = {{
    {"X001.DAT", "home_run_leaders.tsv", true},
    {"X002.DAT", "cy_young_award.tsv", true},
    {"X003.DAT", "batting_champions.tsv", true},
    {"X004.DAT", "most_valuable_players.tsv", true},
    {"X005.DAT", "runs_batted_in_leaders.tsv", true},
    {"X006.DAT", "career_home_run_leaders.tsv", true},
    {"X007.DAT", "hall_of_fame.tsv", true},
    {"X010.DAT", "rookies_of_the_year.tsv", true},
    {"X012.DAT", "world_series_mvps.tsv", true},
    {"X014.DAT", "era_leaders.tsv", true},
    {"X015.DAT", "major_league_leaders.tsv", false},
}};

constexpr std::string_view kMasterAwardFile = "X009.DAT";
constexpr std::string_view kNameYearIndexFile = "BAll.IDX";

// A text file made of a table's rows, one group of fields per row, each field within the
// room it is shown in.
struct TextFileSource {
  std::string_view fileName;
  std::string_view table;
  std::vector<std::size_t> fieldWidths;
};

inline const std::vector<TextFileSource>& textFileSources() {
  static const std::vector<TextFileSource> sources = {
      // The columns of AwardList the results are stored in.
      {"X011.DAT", "world_series.tsv", {4, 12, 10, 8, 8, 5, 5}},
      // The room before the next column of the table; the sixth item is not shown.
      {"X013.DAT", "perfect_games.tsv", {9, 14, 9, 24, 14, 5}},
  };
  return sources;
}

// The all-time leaders text: one display line per line of the table, one field each.
constexpr std::string_view kLeadersTextFile = "X008.DAT";
constexpr std::string_view kLeadersTextTable = "all_time_leaders.txt";
constexpr std::size_t kLeaderLineWidth = 78;
constexpr std::size_t kLeaderLinesCapacity = 50;

}  // namespace qv::tools
