// The import on a tiny hand-made extract: a tie, a player traded within and between the
// leagues, one short of qualifying, a season without a qualifying pitcher, the last season
// (1960), the corrections of the leaders, the careers and the perfect games, a name too long,
// a Hall of Fame duplicate, a World Series tie and a perfect game; for the printing's tables a
// season split between clubs and leagues, corrected season lines, standings with ties, a
// shared place and a pennant winner, and the Gold Gloves of 1957 (both leagues) and 1958.
#include "import_databank/databank_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/tool_fixtures.h"

namespace qv::tools {
namespace {

const std::filesystem::path& kFixtures = kToolFixtures;

// The names of the files in `directory`, its folders left out.
std::set<std::string> filesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.is_regular_file())
      names.insert(entry.path().filename().string());
  return names;
}

TEST(DatabankImport, DerivesTheExpectedTablesFromATinyExtract) {
  ImportDirectory data;
  importDatabank(kFixtures / "databank", data.path());
  // Every table it writes is expected, and every one expected is written.
  EXPECT_EQ(filesIn(data.path()), filesIn(kFixtures / "expected"));
  for (const std::string& name : filesIn(kFixtures / "expected")) {
    SCOPED_TRACE(name);
    EXPECT_EQ(contentsOf(data.path() / name), contentsOf(kFixtures / "expected" / name));
  }
}

TEST(DatabankImport, ACorrectionNamingAPlayerWithoutThatSeasonIsAnError) {
  ImportDirectory data;
  std::ofstream(data.path() / "hand" / "batting_title_corrections.tsv")
      << "year\tleague\tplayer_id\tofficial_average\treason\tsource\n"
         "1950\tNL\tablea01\t\tmistyped\tnone\n";
  EXPECT_THROW(importDatabank(kFixtures / "databank", data.path()), std::runtime_error);
}

// A table of leader corrections written in place of the fixture's, and what the import makes
// of it: the derived table `output` holding `expected` rows (of the leaders' table, the rows
// of the category of the expected ones), or an error saying `expected`.
struct CorrectionCase {
  std::string what;
  std::string table;
  std::string rows;  // year, league, (award,) player and official figure; reason and source added
  std::string output;
  std::string expected;
};

TEST(DatabankImport, PutsTheOfficialLeadersInPlaceOfTheComputedOnes) {
  const std::string countingHeader =
      "year\tleague\taward\tplayer_id\tofficial_figure\treason\tsource\n";
  const std::map<std::string, std::string> headers = {
      {"era_title_corrections.tsv", "year\tleague\tplayer_id\tofficial_era\treason\tsource\n"},
      {"counting_leader_corrections.tsv", countingHeader},
      {"pitching_leader_corrections.tsv", countingHeader},
      {"career_figure_corrections.tsv", "category\tplayer_id\tofficial_figure\treason\tsource\n"},
      {"perfect_games.tsv", "year\tplayer_id\tteam_id\topponent_id\tscore\tmark\treason\tsource\n"},
  };
  const std::string awardHeader =
      "year\tlast_name\tfirst_name\tleague\tteam\taward\tstatistic\tplayer_id\n";
  const std::map<std::string, std::string> outputHeaders = {
      {"perfect_games.tsv",
       "year\tlast_name\tfirst_name\tclubs\tscore\tleague\tplayer_id\tteam_id\topponent_id\n"},
  };
  const CorrectionCase cases[] = {
      {"a season present: the official leader, though short of the innings, replaces Eaton",
       "era_title_corrections.tsv", "1950\tAL\tgrantgu01\t", "era_leaders.tsv",
       "1950\tGrant\tGus\tA\tYankees\tE\t0.90\tgrantgu01\n"
       "1950\tHill\tHal\tN\tDodgers\tE\t2.70\thillha01\n"
       "1960\tMoon\tMo\tA\tYankees\tE\t2.25\tmoonmo01\n"
       "1960\tNash\tNed\tN\tDodgers\tE\t2.15\tnashne01\n"},
      {"a season absent from the list (no pitcher qualifies): the leader joins in year order",
       "era_title_corrections.tsv", "1949\tNL\thillha01\t", "era_leaders.tsv",
       "1949\tHill\tHal\tN\tDodgers\tE\t9.00\thillha01\n"
       "1950\tEaton\tEd\tA\tYankees\tE\t2.25\teatoned01\n"
       "1950\tHill\tHal\tN\tDodgers\tE\t2.70\thillha01\n"
       "1960\tMoon\tMo\tA\tYankees\tE\t2.25\tmoonmo01\n"
       "1960\tNash\tNed\tN\tDodgers\tE\t2.15\tnashne01\n"},
      {"a tie replaced by one official leader", "counting_leader_corrections.tsv",
       "1950\tAL\tH\tbakerbo01\t", "home_run_leaders.tsv",
       "1950\tBaker\tBo\tA\tW. Sox\tH\t30\tbakerbo01\n"
       "1950\tDawson\tBart\tN\tPhillies\tH\t25\tdawsoba01\n"
       "1960\tKing\tKip\tA\tYankees\tH\t40\tkingki01\n"
       "1960\tLane\tLu\tN\tPhillies\tH\t20\tlanelu01\n"},
      {"two official co-leaders, in order of name", "counting_leader_corrections.tsv",
       "1950\tNL\tH\tdawsoba01\t\n1950\tNL\tH\tcartecy01\t", "home_run_leaders.tsv",
       "1950\tAble\tAl\tA\tYankees\tH\t30\tablea01\n"
       "1950\tBaker\tBo\tA\tW. Sox\tH\t30\tbakerbo01\n"
       "1950\tCarter\tCy\tN\tDodgers\tH\t2\tcartecy01\n"
       "1950\tDawson\tBart\tN\tPhillies\tH\t25\tdawsoba01\n"
       "1960\tKing\tKip\tA\tYankees\tH\t40\tkingki01\n"
       "1960\tLane\tLu\tN\tPhillies\tH\t20\tlanelu01\n"},
      {"runs batted in, the databank's figure shown", "counting_leader_corrections.tsv",
       "1950\tAL\tI\tablea01\t", "runs_batted_in_leaders.tsv",
       "1950\tAble\tAl\tA\tYankees\tI\t100\tablea01\n"
       "1950\tDawson\tBart\tN\tPhillies\tI\t95\tdawsoba01\n"
       "1960\tKing\tKip\tA\tYankees\tI\t110\tkingki01\n"
       "1960\tLane\tLu\tN\tPhillies\tI\t90\tlanelu01\n"},
      {"the major league leaders follow, ranked by the official figure",
       "counting_leader_corrections.tsv", "1950\tNL\tI\tdawsoba01\t120", "major_league_leaders.tsv",
       "1950\tDawson\tBart\tN\tPhillies\tB\t.327\tdawsoba01\n"
       "1950\tAble\tAl\tA\tYankees\tH\t30\tablea01\n"
       "1950\tBaker\tBo\tA\tW. Sox\tH\t30\tbakerbo01\n"
       "1950\tDawson\tBart\tN\tPhillies\tI\t120\tdawsoba01\n"
       "1960\tLane\tLu\tN\tPhillies\tB\t.321\tlanelu01\n"
       "1960\tKing\tKip\tA\tYankees\tH\t40\tkingki01\n"
       "1960\tKing\tKip\tA\tYankees\tI\t110\tkingki01\n"},
      {"a player the season does not hold", "era_title_corrections.tsv", "1950\tNL\teatoned01\t",
       "", "era_title_corrections.tsv: eatoned01 has no 1950 NL season"},
      {"a list the table does not correct", "counting_leader_corrections.tsv",
       "1950\tAL\tB\tablea01\t", "",
       "counting_leader_corrections.tsv: the award is one of H, I, hits, runs, doubles, triples, "
       "stolen-bases, walks, total-bases, not B"},
      {"a figure of another form", "era_title_corrections.tsv", "1950\tAL\tgrantgu01\t0.9", "",
       "era_title_corrections.tsv: a figure is written like \"2.45\", not 0.9"},
      // The pitchers' counting lists.
      {"wins: a season present, the official leader in place of the computed one",
       "pitching_leader_corrections.tsv", "1950\tAL\tW\tfoxfl01\t", "league_leaders.tsv",
       "wins\t1950\tFox\tFlo\tA\tW. Sox\t14\tfoxfl01\n"
       "wins\t1950\tHill\tHal\tN\tDodgers\t15\thillha01\n"
       "wins\t1960\tMoon\tMo\tA\tYankees\t20\tmoonmo01\n"
       "wins\t1960\tNash\tNed\tN\tDodgers\t18\tnashne01\n"},
      {"strikeouts: the official figure shown", "pitching_leader_corrections.tsv",
       "1960\tNL\tK\tnashne01\t155", "league_leaders.tsv",
       "strikeouts\t1950\tEaton\tEd\tA\tYankees\t150\teatoned01\n"
       "strikeouts\t1950\tFox\tFlo\tA\tW. Sox\t150\tfoxfl01\n"
       "strikeouts\t1950\tHill\tHal\tN\tDodgers\t140\thillha01\n"
       "strikeouts\t1960\tMoon\tMo\tA\tYankees\t200\tmoonmo01\n"
       "strikeouts\t1960\tNash\tNed\tN\tDodgers\t155\tnashne01\n"},
      {"wins: a pitcher the season does not hold", "pitching_leader_corrections.tsv",
       "1950\tNL\tW\tnashne01\t", "",
       "pitching_leader_corrections.tsv: nashne01 has no 1950 NL season"},
      // Careers: the official figure ranks the career and is shown.
      {"a career figure present: it ranks and shows the career", "career_figure_corrections.tsv",
       "home_runs\tbakerbo01\t31", "career_home_run_leaders.tsv",
       "1960\tKing\tKip\t\t\tA\t40\tkingki01\n"
       "1950\tBaker\tBo\t\t\tA\t31\tbakerbo01\n"
       "1950\tAble\tAl\t\t\tA\t30\tablea01\n"
       "1950\tDawson\tBart\t\t\tA\t25\tdawsoba01\n"
       "1960\tLane\tLu\t\t\tA\t20\tlanelu01\n"
       "1950\tCarter\tCy\t\t\tA\t17\tcartecy01\n"
       "1876\tIrwin\tIke\t\t\tA\t1\tirwinik01\n"},
      {"a career the data does not hold", "career_figure_corrections.tsv", "hits\tgrantgu01\t100",
       "", "career_figure_corrections.tsv: the data holds no career for hits grantgu01 100"},
      {"a category the leaders do not show", "career_figure_corrections.tsv", "triples\tablea01\t5",
       "", "career_figure_corrections.tsv: no career category triples"},
      {"a career figure of another form", "career_figure_corrections.tsv",
       "batting_average\tablea01\t0.367", "",
       "career_figure_corrections.tsv: a figure of batting_average is written like \".367\", not "
       "0.367"},
      // The perfect games: the hand-kept entries, each checked against the data.
      {"a perfect game present, without a footnote mark", "perfect_games.tsv",
       "1950\thillha01\tBRO\tPHI\t2-0\t", "perfect_games.tsv",
       "1950\tHill\tHal\tBrooklyn vs. Phila.\t2-0\tN\thillha01\tBRO\tPHI\n"},
      {"no perfect game absent from the hand-kept table is listed", "perfect_games.tsv", "",
       "perfect_games.tsv", ""},
      {"a perfect game the data does not hold", "perfect_games.tsv",
       "1950\thillha01\tNYA\tPHI\t2-0\t", "",
       "perfect_games.tsv: the data holds no 1950 games of hillha01 for NYA"},
  };
  for (const CorrectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    ImportDirectory data;
    std::ofstream(data.path() / "hand" / c.table, std::ios::trunc)
        << headers.at(c.table) << withReasons(c.rows);
    std::string error;
    try {
      importDatabank(kFixtures / "databank", data.path());
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    if (c.output.empty()) {
      EXPECT_EQ(error, c.expected);
      continue;
    }
    EXPECT_EQ(error, "");
    const auto header = outputHeaders.find(c.output);
    if (c.output == "league_leaders.tsv") {
      const std::string category = c.expected.substr(0, c.expected.find('\t') + 1);
      std::istringstream lines(contentsOf(data.path() / c.output));
      std::string ofCategory;
      for (std::string line; std::getline(lines, line);)
        if (line.starts_with(category))
          ofCategory += line + "\n";
      EXPECT_EQ(ofCategory, c.expected);
      continue;
    }
    EXPECT_EQ(contentsOf(data.path() / c.output),
              (header != outputHeaders.end() ? header->second : awardHeader) + c.expected);
  }
}

TEST(DatabankImport, ANameTooLongWithoutAReadableFormIsAnError) {
  ImportDirectory data;
  std::ofstream(data.path() / "hand" / "player_names.tsv")
      << "player_id\tfirst_name\tlast_name\tsource\n";
  EXPECT_THROW(importDatabank(kFixtures / "databank", data.path()), std::runtime_error);
}

}  // namespace
}  // namespace qv::tools
