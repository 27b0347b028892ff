// The form of the hand-kept tables of the record: every row that departs from the databank's
// figures, or adds to them, names its source by a publication and a date.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/table_io.h"

namespace qv::tools {
namespace {

const std::filesystem::path kHand = std::filesystem::path(QUORVANDELLIST_DATA_TABLES_DIR) / "hand";

// The tables of figures and entries of the record; the others hold readable forms of names.
const char* const kRecordTables[] = {
    "batting_title_corrections.tsv",
    "era_title_corrections.tsv",
    "counting_leader_corrections.tsv",
    "pitching_leader_corrections.tsv",
    "rate_leader_corrections.tsv",
    "career_figure_corrections.tsv",
    "perfect_games.tsv",
    "season_line_corrections.tsv",
};

// A publication's name, a comma and the date of its issue or edition: "Los Angeles Times,
// 1998-07-16", "Baseball Research Journal, spring 2015", "The Sporting News, December 1958",
// "The National Pastime, vol. 25 (2005)".
bool citesAPublication(const std::string& source) {
  static const std::regex citation(
      R"re([A-Z][^,;()"]*[a-z], ()re"
      R"re(\d{4}-\d{2}(-\d{2})?|(spring|summer|fall|winter) \d{4}|vol\. \d+ \(\d{4}\)|)re"
      R"re((January|February|March|April|May|June|July|August|September|October|November|)re"
      R"re(December) \d{4}))re");
  return std::regex_search(source, citation);
}

// Rows whose source is still the record books of 1960 in general, no publication of them
// having been found with its date; the data's notes list them. The list only shrinks.
const std::set<std::pair<std::string, std::string>> kAwaitingAPublication = {
    {"season_line_corrections.tsv", "cobbty01 1910 at_bats"},
};

// A row is named by its first two fields, and by the column of the line it corrects where a
// table corrects several columns of one line.
std::string nameOf(const Table& table, const std::vector<std::string>& row) {
  std::string name = row[0] + " " + row[1];
  if (std::find(table.columns.begin(), table.columns.end(), "column") != table.columns.end())
    name += " " + row[table.column("column")];
  return name;
}

TEST(HandTables, TheCitationFormTakesPublicationsWithDatesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"Los Angeles Times, 1998-07-16, \"Official RBI Mark in Question\"", true},
      {"H. Krabbenhoft, \"Title\", Baseball Research Journal, spring 2015", true},
      {"The Sporting News, December 1958", true},
      {"D. R. Levitt, \"Title\", The National Pastime, vol. 25 (2005)", true},
      {"Uncle Mike's Musings, 2025-05, \"Title\"", true},
      {"American League official averages of 1902, as in the record books of 1960", false},
      {"game of 1880-06-12 (record books of 1960, perfect games)", false},
      {"World Series of 1956, game 5, 1956-10-08 (record books of 1960)", false},
      {"Baseball Prospectus, \"Dead Player of the Day\"", false},
  };
  for (const auto& [source, cites] : cases) EXPECT_EQ(citesAPublication(source), cites) << source;
}

TEST(HandTables, EveryRowOfTheRecordNamesAPublicationAndADate) {
  std::set<std::pair<std::string, std::string>> awaiting;
  for (const char* file : kRecordTables) {
    const Table table = readTsv(kHand / file);
    for (const auto& row : table.rows) {
      const std::pair<std::string, std::string> key{file, nameOf(table, row)};
      const std::string& source = row[table.column("source")];
      if (kAwaitingAPublication.contains(key)) {
        EXPECT_FALSE(citesAPublication(source))
            << key.first << " " << key.second << " cites a publication now: take it off the list";
        awaiting.insert(key);
        continue;
      }
      EXPECT_TRUE(citesAPublication(source)) << key.first << " " << key.second << ": " << source;
    }
  }
  EXPECT_EQ(awaiting, kAwaitingAPublication) << "a row of the list is no longer in its table";
}

}  // namespace
}  // namespace qv::tools
