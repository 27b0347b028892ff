// Known answers of the printing's tables in data/, each checked against a public source: a
// season's lead, the standings of a season (the pennant play-offs counted as the standings of
// the day counted them), a biography, a card's career totals and the Gold Gloves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/table_io.h"

namespace qv::tools {
namespace {

const std::filesystem::path kTables = QUORVANDELLIST_DATA_TABLES_DIR;

using Fields = std::map<std::string, std::string>;  // column -> value

// The rows of `table` whose fields hold every value of `key`.
std::vector<Fields> rowsWith(const Table& table, const Fields& key) {
  std::vector<Fields> rows;
  for (const auto& row : table.rows) {
    Fields fields;
    for (std::size_t c = 0; c < table.columns.size(); ++c) fields[table.columns[c]] = row[c];
    bool kept = true;
    for (const auto& [column, value] : key) kept = kept && fields.at(column) == value;
    if (kept)
      rows.push_back(fields);
  }
  return rows;
}

struct KnownAnswer {
  std::string what;  // and where it is published
  std::string table;
  Fields key;       // picks one row
  Fields expected;  // some of its other fields
};

TEST(PrintingTablesBundled, HoldTheKnownAnswers) {
  const KnownAnswer answers[] = {
      {"Cobb's 96 stolen bases of 1915",
       "season_lines.tsv",
       {{"player_id", "cobbty01"}, {"year", "1915"}},
       {{"stolen_bases", "96"}}},
      {"Ruth's 177 runs of 1921",
       "season_lines.tsv",
       {{"player_id", "ruthba01"}, {"year", "1921"}},
       {{"runs", "177"}, {"home_runs", "59"}}},
      {"Cobb's 248 hits of 1911",
       "season_lines.tsv",
       {{"player_id", "cobbty01"}, {"year", "1911"}},
       {{"hits", "248"}}},
      {"Terry's 254 hits of 1930",
       "season_lines.tsv",
       {{"player_id", "terrybi01"}, {"year", "1930"}},
       {{"hits", "254"}}},
      {"Mathewson's 11 shutouts and 37 wins of 1908",
       "season_lines.tsv",
       {{"player_id", "mathech01"}, {"year", "1908"}},
       {{"shutouts", "11"}, {"wins", "37"}}},
      {"Cobb's 1910 as the official averages gave it: 196 hits in 509 at-bats (.385)",
       "season_lines.tsv",
       {{"player_id", "cobbty01"}, {"year", "1910"}},
       {{"hits", "196"}, {"at_bats", "509"}}},
      {"Ruth's 1920 as the record books gave it: 172 hits in 458 at-bats (.847 slugging)",
       "season_lines.tsv",
       {{"player_id", "ruthba01"}, {"year", "1920"}},
       {{"hits", "172"}, {"at_bats", "458"}, {"home_runs", "54"}}},
      {"1908 NL: the Cubs first",
       "standings.tsv",
       {{"year", "1908"}, {"league", "NL"}, {"team_id", "CHN"}},
       {{"place", "1"},
        {"wins", "99"},
        {"losses", "55"},
        {"games_behind", "0"},
        {"pennant", "yes"}}},
      {"1908 NL: the Giants a game behind, sharing second",
       "standings.tsv",
       {{"year", "1908"}, {"league", "NL"}, {"team_id", "NY1"}},
       {{"place", "2"}, {"wins", "98"}, {"losses", "56"}, {"games_behind", "1"}}},
      {"1908 NL: the Pirates a game behind, sharing second",
       "standings.tsv",
       {{"year", "1908"}, {"league", "NL"}, {"team_id", "PIT"}},
       {{"place", "2"}, {"wins", "98"}, {"losses", "56"}, {"games_behind", "1"}}},
      {"1946 NL: the two play-off games counted, the Dodgers 2 behind",
       "standings.tsv",
       {{"year", "1946"}, {"league", "NL"}, {"team_id", "BRO"}},
       {{"wins", "96"}, {"losses", "60"}, {"ties", "1"}, {"games_behind", "2"}}},
      {"1946 NL: the Cubs fourteen and a half behind",
       "standings.tsv",
       {{"year", "1946"}, {"league", "NL"}, {"team_id", "CHN"}},
       {{"place", "3"}, {"games_behind", "14.5"}}},
      {"1948 AL: the play-off counted, the Red Sox 1 behind",
       "standings.tsv",
       {{"year", "1948"}, {"league", "AL"}, {"team_id", "BOS"}},
       {{"wins", "96"}, {"losses", "59"}, {"games_behind", "1"}}},
      {"1951 NL: the three play-off games counted, the Dodgers 1 behind",
       "standings.tsv",
       {{"year", "1951"}, {"league", "NL"}, {"team_id", "BRO"}},
       {{"wins", "97"}, {"losses", "60"}, {"games_behind", "1"}}},
      {"1959 NL: the two play-off games counted, the Braves 2 behind",
       "standings.tsv",
       {{"year", "1959"}, {"league", "NL"}, {"team_id", "ML1"}},
       {{"wins", "86"}, {"losses", "70"}, {"games_behind", "2"}}},
      {"1911 AL: the White Sox fourth on percentage (.5099 to .5098)",
       "standings.tsv",
       {{"year", "1911"}, {"league", "AL"}, {"team_id", "CHA"}},
       {{"place", "4"}}},
      {"Cobb born in Narrows, Georgia, in 1886, died in Atlanta in 1961",
       "biographies.tsv",
       {{"player_id", "cobbty01"}},
       {{"first_name", "Ty"},
        {"birth_year", "1886"},
        {"birth_place", "Narrows, GA"},
        {"death_year", "1961"},
        {"death_place", "Atlanta, GA"},
        {"bats", "L"},
        {"throws", "R"}}},
      {"Gehrig's 1,990 runs batted in of the record books of 1960 beside his lines' 1,995",
       "official_figures.tsv",
       {{"player_id", "gehrilo01"}, {"category", "runs_batted_in"}},
       {{"year", ""}, {"lines_figure", "1995"}, {"official_figure", "1990"}}},
      {"Nap Lajoie's .422 of 1901 beside the lines' .426",
       "official_figures.tsv",
       {{"player_id", "lajoina01"}, {"category", "batting_average"}},
       {{"year", "1901"}, {"league", "AL"}, {"lines_figure", ".426"}, {"official_figure", ".422"}}},
      {"Rube Waddell's 343 strikeouts of 1904 beside the lines' 349",
       "official_figures.tsv",
       {{"player_id", "wadderu01"}, {"category", "strikeouts"}},
       {{"year", "1904"}, {"league", "AL"}, {"lines_figure", "349"}, {"official_figure", "343"}}},
      {"the first Gold Glove in center field, for both leagues",
       "gold_gloves.tsv",
       {{"year", "1957"}, {"statistic", "CF"}},
       {{"player_id", "mayswi01"}, {"league", "N"}}},
  };
  std::map<std::string, Table> tables;
  for (const KnownAnswer& answer : answers) {
    SCOPED_TRACE(answer.what);
    if (!tables.count(answer.table))
      tables[answer.table] = readTsv(kTables / answer.table);
    const std::vector<Fields> rows = rowsWith(tables[answer.table], answer.key);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, value] : answer.expected)
      EXPECT_EQ(rows[0].at(column), value) << column;
  }
}

TEST(PrintingTablesBundled, SumWalterJohnsonsCareer) {
  // 417-279, 110 shutouts, 531 complete games in 666 starts, all for Washington.
  const Table lines = readTsv(kTables / "season_lines.tsv");
  std::map<std::string, int> totals;
  int seasons = 0;
  for (const Fields& line : rowsWith(lines, {{"player_id", "johnswa01"}})) {
    ++seasons;
    EXPECT_EQ(line.at("team_id"), "WS1");
    for (const char* column : {"wins", "losses", "shutouts", "complete_games", "games_started"})
      totals[column] += std::stoi(line.at(column));
  }
  EXPECT_EQ(seasons, 21);
  EXPECT_EQ(totals, (std::map<std::string, int>{{"complete_games", 531},
                                                {"games_started", 666},
                                                {"losses", 279},
                                                {"shutouts", 110},
                                                {"wins", 417}}));
}

TEST(PrintingTablesBundled, GiveNineGoldGlovesIn1957AndEighteenAYearThen) {
  const Table gloves = readTsv(kTables / "gold_gloves.tsv");
  for (const auto& [year, count] :
       std::map<std::string, std::size_t>{{"1957", 9}, {"1958", 18}, {"1959", 18}, {"1960", 18}}) {
    SCOPED_TRACE(year);
    EXPECT_EQ(rowsWith(gloves, {{"year", year}}).size(), count);
  }
}

}  // namespace
}  // namespace qv::tools
