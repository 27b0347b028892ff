// The league-leading categories of a season, one row each: what the lists, the search and the
// command line call them, how the import finds their leaders in the databank's season lines,
// what the record books of 1960 keep of them, and where the bundled data holds them. The
// import, the data-file maker, the honours file, the printing, the help text and the manual
// page all read this table; a new category is a new row (data/README.md says what else).
#pragma once

#include <array>
#include <string_view>

#include "data/data_files.h"

namespace qv {

// The databank's table of season lines a figure is summed from.
enum class StatisticsTable { Batting, Pitching };

// A column of that table as the databank names it ("H", "X2B", "IPouts"), counted `times`
// times: total bases are H + X2B + 2 x X3B + 3 x HR.
struct ColumnTerm {
  std::string_view column{};
  int times = 1;
};

// Which league seasons compete for the lead (data/README.md states each rule with its era).
enum class Qualification {
  AtLeastOne,             // a figure of one or more
  BattingTitle,           // games, at-bats or plate appearances per team game, by era
  EarnedRunAverageTitle,  // an inning pitched per team game
  PerAtLeast,             // a sum of `per` of at least `perAtLeast` (15 decisions, ...)
};

enum class Better { Higher, Lower };

// A first season in each league.
struct LeagueSeasons {
  int national = 1901;
  int american = 1901;
};

// Seasons `first` to `last` of league 'A' or 'N' ('\0': both); none where `first` is 0.
struct SeasonsOfLeague {
  char league = '\0';
  int first = 0;
  int last = 0;
};

// How a figure is written: 60, ".367", "2.45", or innings from outs as "300" and "300.1".
enum class FigureStyle { Count, Average, EarnedRunAverage, Innings };

struct LeaderCategory {
  std::string_view code{};     // "wins": the lists al-wins and nl-wins, --award wins
  std::string_view column{};   // "wins": the machine formats' column of its figure
  std::string_view title{};    // "Wins Leaders": a list's title before its league
  std::string_view shownAs{};  // "WINS LEADER": the printed search's award text of its rows

  // The figure of a player's season in one league: the sum of `columns` over his stints
  // there, divided by the sum of `per` (none: a count) and multiplied by `scale`.
  StatisticsTable table = StatisticsTable::Batting;
  std::array<ColumnTerm, 4> columns{};
  std::array<ColumnTerm, 2> per{};
  int scale = 1;
  Better better = Better::Higher;
  Qualification qualification = Qualification::AtLeastOne;
  int perAtLeast = 0;  // of PerAtLeast
  FigureStyle style = FigureStyle::Count;

  // The first season of which the record books of 1960 give the figure as an official
  // statistic, in each league; the leaders of the seasons before it are found from the
  // databank all the same, and their rows say so (officialFromIn).
  LeagueSeasons officialFrom{};
  // What the record books of 1960 did not keep of it, where it is more than its first season:
  // a sentence under its printed lists (data/README.md says it with its source), printed
  // where a row it concerns is (caveatConcerns): those of `caveatSeasons` where it names
  // seasons, else those before the official seasons, else every row.
  std::string_view caveat{};
  SeasonsOfLeague caveatSeasons{};

  // Where the bundled data keeps its leaders: the award file of the screens' lists of both
  // leagues with the records' award code, or, for a category no screen shows, only the
  // honours file ('\0', no file). `majorLeagueLeaders`: X015 holds its best of both
  // leagues each year, in the order of this table.
  char letter = '\0';
  DataFileName awardFile{};
  bool majorLeagueLeaders = false;

  // The hand-kept table of data/hand/ that corrects its leaders, and the key of its rows
  // there (the table's column "award" where it corrects more than one); none: empty.
  std::string_view corrections{};
  std::string_view correctionKey{};
};

inline constexpr LeaderCategory kLeaderCategories[] = {
    {.code = "batting",
     .column = "batting_average",
     .title = "Batting Champions",
     .shownAs = "BATTING CHAMP.",
     .table = StatisticsTable::Batting,
     .columns = {{{"H"}}},
     .per = {{{"AB"}}},
     .qualification = Qualification::BattingTitle,
     .style = FigureStyle::Average,
     .letter = 'B',
     .awardFile = data_file::kBattingChampions,
     .majorLeagueLeaders = true,
     .corrections = "batting_title_corrections.tsv",
     .correctionKey = "B"},
    {.code = "home-runs",
     .column = "home_runs",
     .title = "H.R. Leaders",
     .shownAs = "H.R. LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"HR"}}},
     .letter = 'H',
     .awardFile = data_file::kHomeRunLeaders,
     .majorLeagueLeaders = true,
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "H"},
    {.code = "rbi",
     .column = "runs_batted_in",
     .title = "RBI Leaders",
     .shownAs = "RBI LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"RBI"}}},
     .officialFrom = {1920, 1920},
     .letter = 'I',
     .awardFile = data_file::kRbiLeaders,
     .majorLeagueLeaders = true,
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "I"},
    {.code = "era",
     .column = "earned_run_average",
     .title = "ERA Leaders",
     .shownAs = "ERA LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"ER"}}},
     .per = {{{"IPouts"}}},
     .scale = 27,  // nine innings of three outs
     .better = Better::Lower,
     .qualification = Qualification::EarnedRunAverageTitle,
     .style = FigureStyle::EarnedRunAverage,
     .officialFrom = {.national = 1912, .american = 1913},
     .letter = 'E',
     .awardFile = data_file::kEraLeaders,
     .corrections = "era_title_corrections.tsv",
     .correctionKey = "E"},
    {.code = "hits",
     .column = "hits",
     .title = "Hits Leaders",
     .shownAs = "HITS LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"H"}}},
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "hits"},
    {.code = "runs",
     .column = "runs",
     .title = "Runs Leaders",
     .shownAs = "RUNS LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"R"}}},
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "runs"},
    {.code = "doubles",
     .column = "doubles",
     .title = "Doubles Leaders",
     .shownAs = "DOUBLES LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"X2B"}}},
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "doubles"},
    {.code = "triples",
     .column = "triples",
     .title = "Triples Leaders",
     .shownAs = "TRIPLES LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"X3B"}}},
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "triples"},
    {.code = "stolen-bases",
     .column = "stolen_bases",
     .title = "Stolen Base Leaders",
     .shownAs = "STOLEN BASES LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"SB"}}},
     .caveat = "Stolen bases as each season's scoring rules counted them; caught stealing is "
               "not kept.",
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "stolen-bases"},
    {.code = "walks",
     .column = "walks",
     .title = "Bases on Balls Leaders",
     .shownAs = "BASES ON BALLS LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"BB"}}},
     .officialFrom = {.national = 1910, .american = 1913},
     .caveat = "Batters' bases on balls were official from 1910 in the National League and "
               "1913 in the American; the leaders before are the databank's, from later "
               "research.",
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "walks"},
    {.code = "total-bases",
     .column = "total_bases",
     .title = "Total Bases Leaders",
     .shownAs = "TOTAL BASES LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"H"}, {"X2B"}, {"X3B", 2}, {"HR", 3}}},
     .corrections = "counting_leader_corrections.tsv",
     .correctionKey = "total-bases"},
    {.code = "slugging",
     .column = "slugging_average",
     .title = "Slugging Average Leaders",
     .shownAs = "SLUGGING AVG. LEADER",
     .table = StatisticsTable::Batting,
     .columns = {{{"H"}, {"X2B"}, {"X3B", 2}, {"HR", 3}}},
     .per = {{{"AB"}}},
     .qualification = Qualification::BattingTitle,
     .style = FigureStyle::Average,
     .caveat = "The qualifying rule is the batting title's of each season, the program's own "
               "(see DATA.md).",
     .corrections = "rate_leader_corrections.tsv",
     .correctionKey = "slugging"},
    {.code = "wins",
     .column = "wins",
     .title = "Wins Leaders",
     .shownAs = "WINS LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"W"}}},
     .caveat = "The American League's official averages of 1913-1919 gave no won-lost records.",
     .caveatSeasons = {'A', 1913, 1919},
     .corrections = "pitching_leader_corrections.tsv",
     .correctionKey = "W"},
    {.code = "strikeouts",
     .column = "strikeouts",
     .title = "Strikeout Leaders",
     .shownAs = "STRIKEOUT LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"SO"}}},
     .corrections = "pitching_leader_corrections.tsv",
     .correctionKey = "K"},
    {.code = "winning-percentage",
     .column = "winning_percentage",
     .title = "Winning Percentage Leaders",
     .shownAs = "WINNING PCT. LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"W"}}},
     .per = {{{"W"}, {"L"}}},
     .qualification = Qualification::PerAtLeast,
     .perAtLeast = 15,
     .style = FigureStyle::Average,
     .caveat = "At least 15 decisions, the program's own rule (see DATA.md); the American "
               "League's official averages of 1913-1919 gave no won-lost records.",
     // Its qualifying rule speaks of every row.
     .corrections = "rate_leader_corrections.tsv",
     .correctionKey = "winning-percentage"},
    {.code = "shutouts",
     .column = "shutouts",
     .title = "Shutout Leaders",
     .shownAs = "SHUTOUTS LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"SHO"}}},
     .corrections = "pitching_leader_corrections.tsv",
     .correctionKey = "shutouts"},
    {.code = "complete-games",
     .column = "complete_games",
     .title = "Complete Game Leaders",
     .shownAs = "COMPLETE GAMES LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"CG"}}},
     .corrections = "pitching_leader_corrections.tsv",
     .correctionKey = "complete-games"},
    {.code = "innings",
     .column = "innings_pitched",
     .title = "Innings Pitched Leaders",
     .shownAs = "INNINGS PITCHED LEADER",
     .table = StatisticsTable::Pitching,
     .columns = {{{"IPouts"}}},
     .style = FigureStyle::Innings,
     .corrections = "pitching_leader_corrections.tsv",
     .correctionKey = "innings"},
};

// Whether the category's leaders are kept only in the honours file, for the printing: no
// award file holds them and no screen shows them.
constexpr bool keptInHonoursFile(const LeaderCategory& category) {
  return category.letter == '\0';
}

// The first season of which the record books of 1960 give the category's figure in league
// 'A' or 'N'; of a row of both leagues (any other letter), the later league's.
constexpr int officialFromIn(const LeaderCategory& category, char league) {
  const LeagueSeasons from = category.officialFrom;
  if (league == 'A')
    return from.american;
  if (league == 'N')
    return from.national;
  return from.american > from.national ? from.american : from.national;
}

// Whether some season of the era gives the category's figure as no official statistic.
constexpr bool everUnofficial(const LeaderCategory& category) {
  return category.officialFrom.national > 1901 || category.officialFrom.american > 1901;
}

// Whether the category's caveat speaks of a row of that season and league.
constexpr bool caveatConcerns(const LeaderCategory& category, int year, char league) {
  const SeasonsOfLeague seasons = category.caveatSeasons;
  if (seasons.first != 0)
    return (seasons.league == '\0' || seasons.league == league) && year >= seasons.first &&
           year <= seasons.last;
  if (everUnofficial(category))
    return year < officialFromIn(category, league);
  return true;
}

// The category of that code, or nullptr.
constexpr const LeaderCategory* leaderCategoryCoded(std::string_view code) {
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.code == code)
      return &category;
  }
  return nullptr;
}

}  // namespace qv
