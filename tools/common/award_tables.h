// The award files and the tables of data/ they are made from, as the import writes the tables
// and the data-file maker reads them.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/data_files.h"

namespace qv::tools {

struct AwardFileSource {
  std::string_view fileName;  // as the failure screen lists it
  std::string_view table;
  bool inMasterFile;  // its records are part of the master award file
};

// In the order their records join the master award file (then sorted by year, stably).
inline constexpr std::array<AwardFileSource, 11> kAwardFiles = {{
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

// The table of the award file listed as `fileName`.
inline std::string awardTableOf(const DataFileName& file) {
  for (const AwardFileSource& source : kAwardFiles) {
    if (source.fileName == file.listed)
      return std::string(source.table);
  }
  throw std::logic_error("no table makes the award file " + std::string(file.listed));
}

// The league leaders of the categories that only the honours file keeps, one table of every
// such category (its column "category").
inline constexpr std::string_view kLeagueLeadersTable = "league_leaders.tsv";

// The table of each honour that only the honours file keeps (the award kinds of no award
// file and no leader category), by its award code; its rows are those of an award table.
struct HonourTable {
  std::string_view award;
  std::string_view table;
};
inline constexpr HonourTable kHonourTables[] = {
    {"gold-glove", "gold_gloves.tsv"},
};

// The holders of the triple crowns, and the standings of every season.
inline constexpr std::string_view kTripleCrownsTable = "triple_crowns.tsv";
inline constexpr std::string_view kStandingsTable = "standings.tsv";

}  // namespace qv::tools
