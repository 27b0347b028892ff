// The printing commands from the command line to their output, on the printing's sample
// data: the name queries with their awkward cases, the filters and the refused combinations.
#include "shell/print_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "printing/printed_list_table.h"
#include "printing/printing_fixture.h"
#include "shell/command_line.h"
#include "support/column_types.h"
#include "support/test_session.h"

namespace qv {
namespace {

using testing::PrintingData;

PrintOutcome run(const PrintingData& data, std::vector<std::string_view> arguments) {
  const CommandLine line = parseCommandLine(arguments);
  EXPECT_NE(line.action, CommandLine::Action::Refuse) << line.complaint;
  return runPrintCommand(line, FoundDataDirectory{data.path(), true, {}, std::nullopt});
}

// Each row of tab-separated output as "year award player_id" (the search's columns) or
// the first and third values (a list's: "year player_id" where it has players), the header
// left out.
std::vector<std::string> rowsOf(const std::string& tsv, bool search) {
  std::vector<std::string> rows;
  std::istringstream lines(tsv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> values;
    std::istringstream fields(line + "\t");
    for (std::string value; std::getline(fields, value, '\t');) values.push_back(value);
    rows.push_back(values[0] + (search ? " " + values[6] : std::string()) + " " + values[2]);
  }
  return rows;
}

// The empty answer of the search in TSV: its header line.
const std::string kSearchHeader =
    "year\tleague\tplayer_id\tfirst_name\tlast_name\tteam\taward\tfigure\tposition\tnote\n";

std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (const std::string_view argument : arguments) text += "[" + std::string(argument) + "]";
  return text;
}

TEST(PrintCommand, NameQueriesFindTheirPlayerAndNoOther) {
  struct Case {
    std::vector<std::string_view> arguments;  // after --search
    std::vector<std::string> rows;            // none: exit status 1
  };
  const std::vector<std::string> ted = {"1941 batting willite01", "1942 home-runs willite01"};
  const std::vector<std::string> nellie = {"1959 mvp foxne01"};
  const std::vector<Case> cases = {
      {{"Ted Williams"}, ted},
      {{"ted williams"}, ted},
      {{"Williams, Ted"}, ted},
      {{"williams,ted"}, ted},
      {{"T Williams"}, ted},  // the first name cut short
      {{"Williams, T"}, ted},
      {{"williams"},  // a last name alone: every Williams
       {"1922 home-runs willike01", "1923 home-runs willicy01", "1941 batting willite01",
        "1942 home-runs willite01"}},
      {{"Bob Johnson"}, {"1938 rbi johnsbo01", "1944 rbi johnsbo02"}},  // two of one name
      {{"fox"}, {"1932 mvp foxxji01", "1959 mvp foxne01"}},             // Fox begins Foxx
      {{"fox", "--exact"}, nellie},
      {{"FOX", "--exact"}, nellie},
      {{"fox "}, nellie},  // the trailing blank of the search screen
      {{"Nellie Fox"}, nellie},
      {{"Jimmie Fox"}, {}},                             // a full name's last name is whole
      {{"van haltren"}, {"1946 home-runs vanhage01"}},  // a blank in the last name
      {{"George Van Haltren"}, {"1946 home-runs vanhage01"}},
      {{"Van Haltren, G"}, {"1946 home-runs vanhage01"}},
      {{"o'doul"}, {"1929 batting odoulle01"}},  // an apostrophe
      {{"Lefty O'Doul"}, {"1929 batting odoulle01"}},
      {{"newhouser"},  // the honours file's rows beside the master file's
       {"1945 mvp newhoha01", "1945 era newhoha01", "1945 wins newhoha01",
        "1945 strikeouts newhoha01"}},
      {{"Babe Williams"}, {}},
      {{"Ted Willia"}, {}},
      {{"zzz"}, {}},
  };
  const PrintingData data;
  for (const Case& c : cases) {
    std::vector<std::string_view> arguments = {"--search"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {"--format", "tsv"});
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(data, arguments);
    if (c.rows.empty()) {
      EXPECT_EQ(outcome.exitStatus, 1);
      EXPECT_EQ(outcome.output, kSearchHeader);
      EXPECT_TRUE(outcome.complaint.starts_with("no award found for '")) << outcome.complaint;
      continue;
    }
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.complaint;
    EXPECT_EQ(rowsOf(outcome.output, true), c.rows);
  }
}

// The text tells two players of one name apart by their ids, a group each.
TEST(PrintCommand, TheTextGroupsTheRowsOfTwoPlayersOfOneName) {
  const PrintOutcome outcome = run(PrintingData(), {"--search", "Bob Johnson"});
  EXPECT_EQ(outcome.output,
            "YEAR       PLAYER           LEAGUE  TEAM       TYPE OF AWARD         STATS.\n"
            "\n"
            "Bob Johnson (johnsbo01)\n"
            "1938   Bob       Johnson      A     Phi      RBI LEADER              113\n"
            "\n"
            "Bob Johnson (johnsbo02)\n"
            "1944   Bob       Johnson      N     Bos      RBI LEADER              99\n");
}

TEST(PrintCommand, FiltersNarrowListsSearchesAndEveryAward) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{"--all", "--year", "1945"},
       {"1945 mvp newhoha01", "1945 era newhoha01", "1945 wins newhoha01",
        "1945 strikeouts newhoha01"}},
      {{"--all", "--years", "1920-1929"},
       {"1922 home-runs willike01", "1923 home-runs willicy01", "1927 home-runs ruthba01",
        "1929 batting odoulle01"}},
      {{"--all", "--years", "1920-1929", "--league", "al"},
       {"1922 home-runs willike01", "1927 home-runs ruthba01"}},
      {{"--all", "--league", "NL", "--award", "rbi"}, {"1944 rbi johnsbo02"}},
      {{"--all", "--team", "cardinals"}, {"1922 home-runs willike01"}},  // shown as "StL"
      {{"--all", "--team", "stl"}, {"1922 home-runs willike01"}},
      {{"--all", "--team", "red sox", "--award", "home-runs"}, {"1942 home-runs willite01"}},
      {{"--all", "--award", "mvp", "--team", "yankees"}, {}},
      {{"--all", "--award", "strikeouts"},
       {"1945 strikeouts newhoha01", "1950 strikeouts spahnwa01"}},
      {{"--search", "williams", "--award", "batting"}, {"1941 batting willite01"}},
      {{"--search", "194", "--league", "nl"}, {"1944 rbi johnsbo02", "1946 home-runs vanhage01"}},
      {{"--list", "al-home-runs", "--year", "1951"}, {"1951 zernigu01"}},
      {{"--list", "nl-wins", "--team", "braves"}, {"1950 spahnwa01"}},
      {{"--list", "pennant-winners", "--league", "al"}, {"1950 Yankees"}},
      {{"--list", "most-rbi", "--league", "al"}, {"1950 dropowa01"}},
      {{"--list", "hall-of-fame", "--years", "1936-1938"}, {"1936 cobbty01", "1936 johnswa01"}},
      {{"--list", "world-series", "--team", "giants"}, {"1912 AL"}},  // the loser's
  };
  const PrintingData data;
  for (const Case& c : cases) {
    std::vector<std::string_view> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--format", "tsv"});
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(data, arguments);
    const bool search = c.arguments[0] != "--list";
    if (c.rows.empty()) {
      EXPECT_EQ(outcome.exitStatus, 1);
      EXPECT_EQ(outcome.complaint, "no award passes the filters");
      // A count that finds nothing prints 0 and ends with status 1, as grep -c does.
      arguments.push_back("--count");
      const PrintOutcome counted = run(data, arguments);
      EXPECT_EQ(counted.exitStatus, 1);
      EXPECT_EQ(counted.output, "0\n");
      continue;
    }
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.complaint;
    EXPECT_EQ(rowsOf(outcome.output, search), c.rows);
    // --count counts the same rows.
    arguments.push_back("--count");
    EXPECT_EQ(run(data, arguments).output, std::to_string(c.rows.size()) + "\n");
  }
}

TEST(PrintCommand, AFilterThatCannotApplyIsRefusedByName) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string complaint;
  };
  const std::vector<Case> cases = {
      {{"--list", "hall-of-fame", "--league", "al"},
       "--league does not apply to --list hall-of-fame, whose rows have no such field"},
      {{"--list", "career-home-runs", "--team", "yankees"},
       "--team does not apply to --list career-home-runs, whose rows have no such field"},
      {{"--list", "leaders", "--year", "1941"},
       "--year does not apply to --list leaders, whose rows have no such field"},
      {{"--list", "leaders", "--years", "1920-1929"},
       "--years does not apply to --list leaders, whose rows have no such field"},
      {{"--list", "world-series", "--award", "mvp"},
       "--award does not apply to --list world-series, whose rows have no such field"},
      {{"--list", "leaders", "--team", "yankees"},
       "--team does not apply to --list leaders, whose rows have no such field"},
      {{"--list", "teams", "--award", "mvp"},
       "--award does not apply to --list teams, whose rows have no such field"},
  };
  const PrintingData data;
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const PrintOutcome outcome = run(data, c.arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.complaint, c.complaint);
  }
}

// The honours file is read only where it is needed: a list of the screens as text needs only
// its own file; a machine format, the search and the honours file's lists name it.
TEST(PrintCommand, OnlyWhatNeedsTheHonoursFileReadsIt) {
  const PrintingData data;
  data.remove("honours.tsv");
  EXPECT_EQ(run(data, {"--list", "al-mvp"}).exitStatus, 0);
  EXPECT_EQ(run(data, {"--list", "al-mvp", "--year", "1950"}).exitStatus, 0);
  EXPECT_EQ(run(data, {"--list", "al-mvp", "--count"}).output, "2\n");
  const std::string named = "data file " + (data.path() / "honours.tsv").string() +
                            ": cannot be opened: missing; the data files were read from " +
                            data.path().string() + "; name their directory with --data-dir DIR";
  for (const std::vector<std::string_view>& arguments :
       std::vector<std::vector<std::string_view>>{{"--list", "al-mvp", "--format", "csv"},
                                                  {"--list", "al-wins"},
                                                  {"--list", "leaders", "--count"},
                                                  {"--search", "ruth"},
                                                  {"--all"}}) {
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(data, arguments);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.complaint, named);
  }
}

// A whole command line answered as the program answers it: a line the parser refuses is a
// usage error too.
PrintOutcome answered(const PrintingData& data, const std::vector<std::string_view>& arguments) {
  const CommandLine line = parseCommandLine(arguments);
  if (line.action == CommandLine::Action::Refuse)
    return {"", line.complaint, 2};
  return runPrintCommand(line, FoundDataDirectory{data.path(), true, {}, std::nullopt});
}

// A name, a team, an award, a list or an option typed wrong is answered with the closest
// that exist; one that matches prints no suggestion.
TEST(PrintCommand, AMisspeltNameTeamAwardOrListGetsTheClosestThatExist) {
  struct Case {
    std::vector<std::string_view> arguments;
    int status;
    std::string complaint;  // empty: none
  };
  const Case cases[] = {
      // Names: a last name, a full name in either order, with a comma.
      {{"--search", "Wiliams"},
       1,
       "no award found for 'Wiliams'; the closest: Williams (Cy, Ken, Ted)"},
      {{"--search", "newhowser"},
       1,
       "no award found for 'newhowser'; the closest: Newhouser (Hal)"},
      {{"--search", "Ted Wiliams"},
       1,
       "no award found for 'Ted Wiliams'; the closest: Ted Williams"},
      {{"--search", "wiliams ted"},
       1,
       "no award found for 'wiliams ted'; the closest: Ted Williams"},
      {{"--search", "Williams, Tedd"},
       1,
       "no award found for 'Williams, Tedd'; the closest: Ted Williams"},
      {{"--search", "Lefty ODoul", "--count"},
       1,
       "no award found for 'Lefty ODoul'; the closest: Lefty O'Doul"},
      {{"--search", "zzz"}, 1, "no award found for 'zzz'"},    // nothing near
      {{"--search", "1899"}, 1, "no award found for '1899'"},  // a year has no closest
      {{"--search", "ruth", "--year", "1941"}, 1, "no award of 'ruth' passes the filters"},
      // Teams: a usage error whatever the list.
      {{"--all", "--team", "yankes"},
       2,
       "unknown team 'yankes'; the closest: Yankees (--list teams prints every club)"},
      {{"--list", "al-mvp", "--team", "brooklin", "--count"},
       2,
       "unknown team 'brooklin'; the closest: Brooklyn (--list teams prints every club)"},
      {{"--list", "world-series", "--team", "giants,new yrok"},
       2,
       "unknown team 'new yrok'; the closest: New York (--list teams prints every club)"},
      {{"--all", "--team", "qqqq"}, 2, "unknown team 'qqqq' (--list teams prints every club)"},
      // Awards, by code or by the name the search shows.
      {{"--all", "--award", "strikout"}, 2, "unknown award 'strikout'; the closest: strikeouts"},
      {{"--all", "--award", "wins,cy-yung"}, 2, "unknown award 'cy-yung'; the closest: cy-young"},
      {{"--all", "--award", "rookie of the yaer"},
       2,
       "unknown award 'rookie of the yaer'; the closest: rookie"},
      // Lists and options.
      {{"--list", "al-mpv"},
       2,
       "no list named 'al-mpv'; the closest: al-mvp (--list alone prints every name)"},
      {{"--list", "team"},
       2,
       "no list named 'team'; the closest: teams (--list alone prints every name)"},
      {{"--all", "--yaer", "1941"}, 2, "unknown argument '--yaer'; the closest: --year"},
      {{"--all", "--cuont"}, 2, "unknown argument '--cuont'; the closest: --count"},
      // What matches says nothing more.
      {{"--search", "williams"}, 0, ""},
      {{"--search", "Ted Williams"}, 0, ""},
      {{"--search", "williams ted"}, 0, ""},  // the last name first, without a comma
      {{"--search", "Van Haltren George", "--exact"}, 0, ""},
      {{"--all", "--team", "Yankees"}, 0, ""},
      {{"--all", "--award", "Strikeouts"}, 0, ""},
      {{"--list", "al-mvp"}, 0, ""},
  };
  const PrintingData data;
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const PrintOutcome outcome = answered(data, c.arguments);
    EXPECT_EQ(outcome.exitStatus, c.status);
    EXPECT_EQ(outcome.complaint, c.complaint);
    if (c.status == 2) {
      EXPECT_EQ(outcome.output, "");
    }
  }
}

// Each spelling of a club against the clubs it selects, as --list teams shows them: "first
// season city nickname".
TEST(PrintCommand, ATeamIsANicknameACityOrAFranchise) {
  struct Case {
    std::string_view team;
    std::vector<std::string> clubs;
  };
  const std::vector<std::string> dodgers = {"1914 Brooklyn Robins", "1932 Brooklyn Dodgers",
                                            "1958 Los Angeles Dodgers"};
  const Case cases[] = {
      {"highlanders", {"1903 New York Highlanders"}},  // an old nickname: its seasons
      {"robins", {"1914 Brooklyn Robins"}},
      {"yankees", {"1903 New York Highlanders", "1913 New York Yankees"}},  // and its franchise
      {"dodgers", dodgers},              // the franchise's nickname: its clubs, under every name
      {"Los Angeles Dodgers", dodgers},  // the franchise's name
      {"brooklyn", {"1914 Brooklyn Robins", "1932 Brooklyn Dodgers"}},  // a city
      {"brooklyn dodgers", {"1932 Brooklyn Dodgers"}},                  // a city's club
      {"NEW YORK",  // a city of three clubs: all of them
       {"1903 New York Highlanders", "1913 New York Yankees", "1901 New York Giants"}},
      {"braves", {"1941 Boston Braves", "1953 Milwaukee Braves"}},  // two cities, one franchise
      {"st louis", {"1901 St. Louis Cardinals"}},                   // blanks and points aside
      {"StL", {"1901 St. Louis Cardinals"}},                        // a spelling the lists show
      {"oakland athletics", {"1901 Philadelphia Athletics"}},
  };
  const PrintingData data;
  const auto clubsListed = [&](std::vector<std::string_view> arguments) {
    arguments.insert(arguments.begin(), {"--list", "teams"});
    arguments.insert(arguments.end(), {"--format", "tsv"});
    const PrintOutcome outcome = run(data, arguments);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.complaint;
    std::vector<std::string> clubs;
    std::istringstream lines(outcome.output);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::vector<std::string> values;
      std::istringstream fields(line);
      for (std::string value; std::getline(fields, value, '\t');) values.push_back(value);
      clubs.push_back(values[0] + " " + values[3] + " " + values[4]);
    }
    return clubs;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    EXPECT_EQ(clubsListed({"--team", c.team}), c.clubs);
  }
  // A club of several seasons is kept for any year of them, not its first alone.
  EXPECT_EQ(clubsListed({"--team", "yankees", "--year", "1950"}),
            std::vector<std::string>{"1913 New York Yankees"});
  EXPECT_EQ(clubsListed({"--team", "new york", "--years", "1911-1912"}),
            (std::vector<std::string>{"1903 New York Highlanders", "1901 New York Giants"}));
  // The rows of those clubs, in their seasons: the city's Dodgers, not the Yankees of 1955;
  // the Dodgers beaten by a perfect game.
  EXPECT_EQ(
      rowsOf(run(data, {"--list", "world-series", "--team", "brooklyn", "--format", "tsv"}).output,
             false),
      std::vector<std::string>{"1955 NL"});
  EXPECT_EQ(
      rowsOf(run(data, {"--list", "perfect-games", "--team", "dodgers", "--format", "tsv"}).output,
             false),
      std::vector<std::string>{"1956 larsedo01"});
  const PrintOutcome unknown = answered(data, {"--list", "teams", "--team", "yankes"});
  EXPECT_EQ(unknown.exitStatus, 2);
  EXPECT_EQ(unknown.complaint,
            "unknown team 'yankes'; the closest: Yankees (--list teams prints every club)");
}

// A filter given twice, or with values separated by commas, keeps the rows of either value;
// --year with --years keeps the rows of either; different filters must all hold.
TEST(PrintCommand, RepeatedAndCommaFiltersKeepTheUnionOfTheirValues) {
  struct Case {
    std::vector<std::string_view> arguments;                // without the filters
    std::vector<std::vector<std::string_view>> eachValue;   // each value's filter alone
    std::vector<std::vector<std::string_view>> unionForms;  // the union, in its forms
  };
  const Case cases[] = {
      {{"--all"},
       {{"--award", "wins"}, {"--award", "strikeouts"}},
       {{"--award", "wins", "--award", "strikeouts"}, {"--award", "wins,strikeouts"}}},
      {{"--list", "pennant-winners"},
       {{"--league", "al"}, {"--league", "nl"}},
       {{"--league", "al", "--league", "nl"}, {"--league", "al,NL"}}},
      {{"--all"},
       {{"--year", "1941"}, {"--years", "1920-1929"}},
       {{"--year", "1941", "--years", "1920-1929"}, {"--years", "1920-1929,1941-1941"}}},
      {{"--all"},
       {{"--year", "1927"}, {"--year", "1945"}},
       {{"--year", "1927,1945"}, {"--year=1945", "--year=1927"}}},
      {{"--all"},
       {{"--team", "yankees"}, {"--team", "tigers"}},
       {{"--team", "yankees", "--team", "tigers"}, {"--team", "tigers,yankees"}}},
  };
  const PrintingData data;
  for (const Case& c : cases) {
    const auto rows = [&](const std::vector<std::string_view>& filters) {
      std::vector<std::string_view> arguments = c.arguments;
      arguments.insert(arguments.end(), filters.begin(), filters.end());
      arguments.insert(arguments.end(), {"--format", "tsv"});
      return rowsOf(run(data, arguments).output, c.arguments[0] != "--list");
    };
    // The union: the rows of the whole that one of the values keeps, in the whole's order.
    std::vector<std::string> expected;
    for (const std::string& row : rows({})) {
      const bool kept = std::any_of(c.eachValue.begin(), c.eachValue.end(), [&](const auto& f) {
        const std::vector<std::string> one = rows(f);
        return std::find(one.begin(), one.end(), row) != one.end();
      });
      if (kept)
        expected.push_back(row);
    }
    ASSERT_FALSE(expected.empty());
    for (const auto& form : c.unionForms) {
      SCOPED_TRACE(joined(form));
      EXPECT_EQ(rows(form), expected);
    }
  }
  // Filters of different kinds still each hold.
  EXPECT_EQ(rowsOf(run(data, {"--all", "--award", "home-runs,batting", "--year", "1941", "--format",
                              "tsv"})
                       .output,
                   true),
            std::vector<std::string>{"1941 batting willite01"});
  for (const std::string_view value : {"wins,", ",wins", "wins,,strikeouts"}) {
    const PrintOutcome refused = answered(data, {"--all", "--award", value});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.complaint,
              "--award takes values separated by single commas, not '" + std::string(value) + "'");
  }
}

// Every command that can match nothing, in every format: status 1, and the format's empty
// answer (nothing in text, 0 counted, the header line in TSV and CSV, [] in JSON), which
// Python's csv and json parsers read back (tests/printing/check_machine_formats.py).
TEST(PrintCommand, AnEmptyAnswerIsTheFormatsOwnForEveryCommand) {
  std::vector<std::vector<std::string_view>> commands = {{"--search", "zzz"},
                                                         {"--search", "1899"},
                                                         {"--search", "ruth", "--year", "1941"},
                                                         {"--all", "--year", "1800"}};
  for (const PrintedListEntry& list : printedListTable()) {
    // The all-time leaders take no filter: they are never empty.
    if (filtersOf(list).year)
      commands.push_back({"--list", list.name, "--year", "1800"});
  }
  const PrintingData data;
  const testing::TempDirectory printed;
  for (std::size_t c = 0; c < commands.size(); ++c) {
    SCOPED_TRACE(joined(commands[c]));
    const bool isList = commands[c][0] == "--list";
    const std::vector<std::string_view> columns =
        isList ? printedListColumns(*findPrintedList(commands[c][1])) : searchColumns();
    std::string tsvHeader, csvHeader;
    for (const std::string_view column : columns) {
      tsvHeader += (tsvHeader.empty() ? "" : "\t") + std::string(column);
      csvHeader += (csvHeader.empty() ? "" : ",") + std::string(column);
    }
    const std::pair<std::string_view, std::string> answers[] = {
        {"text", ""}, {"tsv", tsvHeader + "\n"}, {"csv", csvHeader + "\r\n"}, {"json", "[]\n"}};
    for (const auto& [format, answer] : answers) {
      std::vector<std::string_view> arguments = commands[c];
      arguments.insert(arguments.end(), {"--format", format});
      const PrintOutcome outcome = run(data, arguments);
      EXPECT_EQ(outcome.exitStatus, 1) << format;
      EXPECT_FALSE(outcome.complaint.empty()) << format;
      EXPECT_EQ(outcome.output, answer) << format;
      if (format != "text")
        printed.write("command" + std::to_string(c) + "." + std::string(format), outcome.output);
    }
    std::vector<std::string_view> counted = commands[c];
    counted.push_back("--count");
    const PrintOutcome count = run(data, counted);
    EXPECT_EQ(count.exitStatus, 1);
    EXPECT_EQ(count.output, "0\n");
  }
  if (std::system("python3 -c '' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3 is missing";
  printed.write("column_types", testing::columnTypes());
  const std::string command = "python3 '" + std::string(QUORVANDELLIST_GOLDEN_DIR) +
                              "/../printing/check_machine_formats.py' '" + printed.path().string() +
                              "' >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace qv
