// The lists and the search printed from the bundled data: the award lists hold exactly the
// entries their screens page through; every player id printed is one of the databank's;
// every player found by his full name is found alone; every table reads back alike in TSV,
// CSV and JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/honours.h"
#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "support/column_types.h"
#include "support/test_session.h"
#include "viewers/award_list_viewer.h"
#include "viewers/list_catalogue.h"

namespace qv {
namespace {

const DataDirectory kBundled{QUORVANDELLIST_BUNDLED_DATA_DIR};

using Table = std::vector<std::vector<std::string>>;

Table tsvRows(const std::string& text) {
  Table rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    rows.emplace_back();
    std::istringstream values(line + "\t");
    for (std::string value; std::getline(values, value, '\t');) rows.back().push_back(value);
  }
  return rows;
}

std::string printed(const PrintedListEntry* list, OutputFormat format, SearchQuery search = {}) {
  PrintJob job;
  job.list = list;
  job.search = std::move(search);
  job.format = format;
  return runPrintJob(kBundled, job).output;
}

TEST(PrintedBundledLists, EachListHoldsTheEntriesItsScreenPagesThrough) {
  int lists = 0;
  for (const PrintedListEntry& printable : printedListTable()) {
    if (printable.source != ListSource::AwardList)
      continue;
    ++lists;
    SCOPED_TRACE(std::string(printable.name));
    const AwardListView view = listViewOf(catalogueEntry(printable.catalogue));
    const auto screen = std::make_unique<AwardList>();
    loadListOfView(kBundled, view, *screen);
    ASSERT_GT(screen->count, 0);

    const Table rows = tsvRows(printed(&printable, OutputFormat::Tsv));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(screen->count) + 1);  // and the header
    const std::vector<std::string_view> columns = printedListColumns(printable);
    EXPECT_EQ(rows.front(), std::vector<std::string>(columns.begin(), columns.end()));
    for (int k = 1; k <= screen->count; ++k) {
      const std::string_view year = fixedView(screen->rows[k].year);
      EXPECT_EQ(rows[static_cast<std::size_t>(k)][0], year.substr(0, year.find(' ')))
          << "entry " << k;
      EXPECT_FALSE(rows[static_cast<std::size_t>(k)][2].empty()) << "entry " << k << ": no id";
    }
    // The text: the title, the column heads, one line per entry.
    const std::string text = printed(&printable, OutputFormat::Text);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), screen->count + 2);
  }
  EXPECT_EQ(lists, 20);
}

// Where the build is given the databank extract (QUORVANDELLIST_DATABANK_DIR).
#ifdef QUORVANDELLIST_DATABANK_DIR
// Every list and --all as TSV, by name ("all" for --all).
std::map<std::string, Table> everyTable() {
  std::map<std::string, Table> tables;
  for (const PrintedListEntry& list : printedListTable())
    tables[std::string(list.name)] = tsvRows(printed(&list, OutputFormat::Tsv));
  tables["all"] =
      tsvRows(printed(nullptr, OutputFormat::Tsv, {.text = "", .exact = false, .all = true}));
  return tables;
}

TEST(PrintedBundledLists, EveryPlayerIdPrintedIsOneOfTheDatabanks) {
  const std::filesystem::path peopleFile =
      std::filesystem::path(QUORVANDELLIST_DATABANK_DIR) / "People.csv";
  std::ifstream people(peopleFile);
  ASSERT_TRUE(people) << "cannot read " << peopleFile;
  std::set<std::string> ids;
  for (std::string line; std::getline(people, line);) ids.insert(line.substr(0, line.find(',')));
  std::size_t checked = 0;
  for (const auto& [name, rows] : everyTable()) {
    const auto column = std::find(rows.front().begin(), rows.front().end(), "player_id");
    if (column == rows.front().end())
      continue;
    const auto at = static_cast<std::size_t>(column - rows.front().begin());
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const std::string& id = rows[r][at];
      EXPECT_FALSE(id.empty()) << name << " row " << r << " has no id";
      EXPECT_TRUE(id.empty() || ids.contains(id)) << name << " row " << r << ": " << id;
      ++checked;
    }
  }
  EXPECT_GT(checked, 2000u);
}
#endif

// By "First Last" and by "Last, First", each player of the honours file finds his own rows
// and no other player's but those of his very name.
TEST(PrintedBundledLists, EveryPlayerFoundByHisFullNameIsFoundAlone) {
  const Honours honours = readHonours(kBundled, everyHonoursPart());
  std::map<std::string, std::set<std::string>> idsOfName;
  for (const HonoursPlayer& player : honours.players)
    idsOfName[std::string(player.firstName) + " " + std::string(player.lastName)].insert(
        std::string(player.id));
  const Table all =
      tsvRows(printed(nullptr, OutputFormat::Tsv, {.text = "", .exact = false, .all = true}));
  std::set<std::string> awarded;
  for (std::size_t r = 1; r < all.size(); ++r) awarded.insert(all[r][2]);
  for (const std::string& id : awarded) {
    const HonoursPlayer* player = playerOf(honours, id);
    ASSERT_NE(player, nullptr) << id;
    const std::string first(player->firstName);
    const std::string last(player->lastName);
    const std::set<std::string>& namesakes = idsOfName[first + " " + last];
    for (const std::string& query : {first + " " + last, last + ", " + first}) {
      SCOPED_TRACE(query);
      const Table found = tsvRows(printed(nullptr, OutputFormat::Tsv, {.text = query}));
      ASSERT_GT(found.size(), 1u);
      bool his = false;
      for (std::size_t r = 1; r < found.size(); ++r) {
        EXPECT_TRUE(namesakes.contains(found[r][2])) << found[r][2];
        his = his || found[r][2] == id;
      }
      EXPECT_TRUE(his);
    }
  }
}

TEST(PrintedBundledLists, EveryTableReadsBackAlikeInEachFormat) {
  if (std::system("python3 -c '' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3 is missing";
  const testing::TempDirectory out;
  for (const auto& [format, extension] :
       {std::pair{OutputFormat::Tsv, ".tsv"}, std::pair{OutputFormat::Csv, ".csv"},
        std::pair{OutputFormat::Json, ".json"}}) {
    for (const PrintedListEntry& list : printedListTable())
      out.write(std::string(list.name) + extension, printed(&list, format));
    out.write(std::string("all") + extension,
              printed(nullptr, format, {.text = "", .exact = false, .all = true}));
  }
  out.write("column_types", testing::columnTypes());
  const std::string command = "python3 '" + std::string(QUORVANDELLIST_GOLDEN_DIR) +
                              "/../printing/check_machine_formats.py' '" + out.path().string() +
                              "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// The questions the printing answers in one command each, on the bundled data.
TEST(PrintedBundledLists, AnswersInOneCommand) {
  const std::string newhouser = printed(nullptr, OutputFormat::Text, {.text = "newhouser"});
  for (const std::string_view award :
       {"1945   Hal       Newhouser    A     Tigers   WINS LEADER",
        "1945   Hal       Newhouser    A     Tigers   STRIKEOUT LEADER",
        "1945   Hal       Newhouser    A     Tigers   ERA LEADER",
        "1945   Hal       Newhouser    A     Tigers   MOST VALUABLE PLAYER"})
    EXPECT_NE(newhouser.find(award), std::string::npos) << award << "\n" << newhouser;
  for (const std::string_view name : {"al-wins", "nl-strikeouts", "pennant-winners"}) {
    const std::string list = printed(findPrintedList(name), OutputFormat::Tsv);
    EXPECT_NE(list.find("\n1960\t"), std::string::npos) << name;
    EXPECT_NE(list.find("\n1901\t"), std::string::npos) << name;
  }
}

// Figures the record books of 1960 gave where later revisions changed them, in every place
// the printing shows them.
TEST(PrintedBundledLists, PrintTheRecordBooksOf1960) {
  struct Printed {
    std::string_view list;  // empty: the search for `search`
    std::string_view search;
    OutputFormat format;
    std::string_view row;
  };
  // Runs batted in were official from 1920: the note column is empty.
  const std::string_view wilson1930 = "1930\tNL\twilsoha01\tHack\tWilson\tCubs\trbi\t190\t\n";
  // The search's rows hold a position column after the figure, empty but for rookies, then
  // the note.
  const std::string_view wilson1930Found =
      "1930\tNL\twilsoha01\tHack\tWilson\tCubs\trbi\t190\t\t\n";
  const Printed cases[] = {
      {"nl-rbi", "", OutputFormat::Tsv, wilson1930},
      {"most-rbi", "", OutputFormat::Tsv, wilson1930},
      {"", "Hack Wilson", OutputFormat::Tsv, wilson1930Found},
      {"nl-rbi", "", OutputFormat::Text,
       "1930       Hack      Wilson           Cubs            190\n"},
      {"leaders", "", OutputFormat::Csv,
       "runs_batted_in,1,ruthba01,Babe,Ruth,2209,not an official statistic before 1920\r\n"},
      {"nl-rbi", "", OutputFormat::Tsv,
       "1912\tNL\tzimmehe01\tHeinie\tZimmerman\tCubs\trbi\t98\tnot an official statistic "
       "before 1920\n"},
      {"al-batting", "", OutputFormat::Tsv,
       "1901\tAL\tlajoina01\tNap\tLajoie\tAthletics\tbatting\t.422\n"},
      {"highest-average", "", OutputFormat::Tsv,
       "1901\tAL\tlajoina01\tNap\tLajoie\tAthletics\tbatting\t.422\n"},
      {"al-strikeouts", "", OutputFormat::Tsv,
       "1904\tAL\twadderu01\tRube\tWaddell\tAthletics\tstrikeouts\t343\n"},
      {"", "Rube Waddell", OutputFormat::Tsv,
       "1904\tAL\twadderu01\tRube\tWaddell\tAthletics\tstrikeouts\t343\t\t\n"},
  };
  for (const Printed& c : cases) {
    const std::string output = c.list.empty()
                                   ? printed(nullptr, c.format, {.text = std::string(c.search)})
                                   : printed(findPrintedList(c.list), c.format);
    EXPECT_NE(output.find(c.row), std::string::npos)
        << (c.list.empty() ? c.search : c.list) << ": " << c.row << "\n"
        << output.substr(0, 400);
  }
}

// A note under a printed text list is printed where one of the rows printed needs it, and
// only there.
TEST(PrintedBundledLists, PrintTheNotesTheirRowsNeed) {
  struct Noted {
    std::string_view list;
    YearSpan years;
    std::string_view note;  // the beginning of the note's first line
    bool printed;
  };
  const std::string_view walks = "Batters' bases on balls were official from 1910";
  const std::string_view wonLost = "The American League's official averages of 1913-1919";
  const std::string_view pennant = "* won the pennant";
  const std::string_view bothLeagues = "1957: one award for both leagues";
  const Noted cases[] = {
      {"nl-walks", {1909, 1909}, walks, true},  // before the National League's first season
      {"nl-walks", {1910, 1912}, walks, false},
      {"al-walks", {1912, 1912}, walks, true},  // the American League's came in 1913
      {"al-walks", {1913, 1960}, walks, false},
      {"al-wins", {1913, 1913}, wonLost, true},
      {"al-wins", {1919, 1920}, wonLost, true},
      {"al-wins", {1901, 1912}, wonLost, false},
      {"al-wins", {1920, 1960}, wonLost, false},
      {"nl-wins", {1913, 1919}, wonLost, false},  // of the American League's alone
      // The qualifying rule, with the won-lost records' caveat, is of every row.
      {"al-winning-percentage", {1950, 1950}, "At least 15 decisions", true},
      {"al-stolen-bases", {1950, 1950}, "Stolen bases as each season's", true},  // every row
      {"standings", {1950, 1950}, pennant, true},
      {"gold-gloves", {1957, 1957}, bothLeagues, true},
      {"gold-gloves", {1958, 1960}, bothLeagues, false},
      {"perfect-games", {1956, 1956}, "(a) Pitched in World Series", true},
      {"perfect-games", {1956, 1956}, "(b) Pitched 12 perfect innings", false},
      {"perfect-games", {1959, 1959}, "(b) Pitched 12 perfect innings", true},
      {"perfect-games", {1904, 1922}, "(a) Pitched in World Series", false},
      {"triple-crowns", {1933, 1933}, "* a lead shared", false},
      {"triple-crowns", {1937, 1937}, "* a lead shared", true},  // Medwick's 31 home runs
  };
  for (const Noted& c : cases) {
    PrintJob job;
    job.list = findPrintedList(c.list);
    ASSERT_NE(job.list, nullptr) << c.list;
    job.filters.years = {c.years};
    const std::string output = runPrintJob(kBundled, job).output;
    EXPECT_EQ(output.find("\n" + std::string(c.note)) != std::string::npos, c.printed)
        << c.list << " " << c.years.first << "-" << c.years.last << ": " << c.note << "\n"
        << output;
  }
}

// A figure of a season before the record books of 1960 kept it as an official statistic
// says so in the machine formats' note, in every place a row of its leaders is printed.
TEST(PrintedBundledLists, SayWhichFiguresWereNotYetOfficial) {
  struct Noted {
    std::string_view list;  // empty: the search for `search`
    std::string_view search;
    std::string_view row;
  };
  const Noted cases[] = {
      {"nl-era", "",
       "1911\tNL\tmathech01\tChristy\tMathewson\tGiants\tera\t1.99\t"
       "not an official statistic before 1912\n"},
      {"nl-era", "", "1912\tNL\ttesreje01\tJeff\tTesreau\tGiants\tera\t1.96\t\n"},
      {"al-era", "",
       "1912\tAL\tjohnswa01\tWalter\tJohnson\tSenators\tera\t1.39\t"
       "not an official statistic before 1913\n"},
      {"nl-walks", "", "1910\tNL\thuggimi01\tMiller\tHuggins\tCardinals\twalks\t116\t\n"},
      {"most-rbi", "",
       "1919\tAL\truthba01\tBabe\tRuth\tRed Sox\trbi\t114\t"
       "not an official statistic before 1920\n"},
      {"", "Ty Cobb",
       "1911\tAL\tcobbty01\tTy\tCobb\tTigers\trbi\t127\t\t"
       "not an official statistic before 1920\n"},
      {"", "Ty Cobb", "1911\tAL\tcobbty01\tTy\tCobb\tTigers\tbatting\t.420\t\t\n"},
      {"leaders", "",
       "earned_run_average\t1\twalshed01\tEd\tWalsh\t1.82\tnot an official "
       "statistic before 1912 in the National League and 1913 in the American\n"},
      {"leaders", "", "home_runs\t1\truthba01\tBabe\tRuth\t714\t\n"},
  };
  for (const Noted& c : cases) {
    const std::string output =
        c.list.empty() ? printed(nullptr, OutputFormat::Tsv, {.text = std::string(c.search)})
                       : printed(findPrintedList(c.list), OutputFormat::Tsv);
    EXPECT_NE(output.find(c.row), std::string::npos)
        << (c.list.empty() ? c.search : c.list) << ": " << c.row;
  }
  // The lists of categories official in every season keep their columns.
  EXPECT_TRUE(printed(findPrintedList("al-home-runs"), OutputFormat::Tsv)
                  .starts_with("year\tleague\tplayer_id\tfirst_name\tlast_name\tteam\taward\t"
                               "home_runs\n"));
}

}  // namespace
}  // namespace qv
