// Which table of data/ each of the sixteen data files is made from.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/data_files.h"

namespace qv::tools {

struct AwardFileSource {
  std::string_view fileName;  // as the failure screen lists it
  std::string_view table;
  bool inMasterFile;  // its records are part of the master award file
};

// In the order their records join the master award file (then sorted by year, stably).
constexpr std::array<AwardFileSource, 11> kAwardFiles = {{
    {data_file::kHomeRunLeaders.listed, "home_run_leaders.tsv", true},
    {data_file::kCyYoungAward.listed, "cy_young_award.tsv", true},
    {data_file::kBattingChampions.listed, "batting_champions.tsv", true},
    {data_file::kMostValuablePlayers.listed, "most_valuable_players.tsv", true},
    {data_file::kRbiLeaders.listed, "runs_batted_in_leaders.tsv", true},
    {data_file::kCareerHomeRunLeaders.listed, "career_home_run_leaders.tsv", true},
    {data_file::kHallOfFame.listed, "hall_of_fame.tsv", true},
    {data_file::kRookiesOfTheYear.listed, "rookies_of_the_year.tsv", true},
    {data_file::kWorldSeriesMvps.listed, "world_series_mvps.tsv", true},
    {data_file::kEraLeaders.listed, "era_leaders.tsv", true},
    {data_file::kMajorLeagueLeaders.listed, "major_league_leaders.tsv", false},
}};

constexpr std::string_view kMasterAwardFile = data_file::kMasterAwards.listed;
constexpr std::string_view kNameYearIndexFile = data_file::kNameYearIndex.listed;

// A text file made of a table's rows, one group of fields per row, each field within the
// room it is shown in; columns of the table after the file's fields are for review.
struct TextFileSource {
  std::string_view fileName;
  std::string_view table;
  std::vector<std::size_t> fieldWidths;
  int capacity;  // the entries the program's table holds; 0 where it keeps none
};

inline const std::vector<TextFileSource>& textFileSources() {
  static const std::vector<TextFileSource> sources = {
      {data_file::kWorldSeriesResults.listed,
       "world_series.tsv",
       {kWorldSeriesFieldWidths.begin(), kWorldSeriesFieldWidths.end()},
       kWorldSeriesCapacity},
      {data_file::kPerfectGames.listed,
       "perfect_games.tsv",
       {kPerfectGamesFieldWidths.begin(), kPerfectGamesFieldWidths.end()},
       0},  // shown as they are read
  };
  return sources;
}

// The all-time leaders text: one display line per line of the table, one field each.
constexpr std::string_view kLeadersTextFile = data_file::kAllTimeLeaders.listed;
constexpr std::string_view kLeadersTextTable = "all_time_leaders.txt";

}  // namespace qv::tools
