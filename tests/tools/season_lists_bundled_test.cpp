// The lists of the seasons (the standings, the triple crowns, the Gold Gloves, the leaders of
// a category) and the cards from the command line to their output on the bundled data: each
// filter they take narrows them and --count counts the same rows; a filter they cannot take
// is refused with status 2, as is a team that names no club; nothing passing is status 1 with
// the format's empty answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "shell/print_command.h"

namespace qv {
namespace {

PrintOutcome run(std::vector<std::string_view> arguments) {
  arguments.insert(arguments.begin(), {"--data-dir", QUORVANDELLIST_BUNDLED_DATA_DIR});
  const CommandLine line = parseCommandLine(arguments);
  if (line.action == CommandLine::Action::Refuse)
    return {"", line.complaint, 2};
  return runPrintCommand(
      line, FoundDataDirectory{QUORVANDELLIST_BUNDLED_DATA_DIR, true, {}, std::nullopt});
}

std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (const std::string_view argument : arguments) text += "[" + std::string(argument) + "]";
  return text;
}

// Each row of a TSV as its values `columns` joined by blanks, the header left out.
std::vector<std::string> rowsOf(const std::string& tsv, const std::vector<std::size_t>& columns) {
  std::vector<std::string> rows;
  std::istringstream lines(tsv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> values;
    std::istringstream fields(line + "\t");
    for (std::string value; std::getline(fields, value, '\t');) values.push_back(value);
    std::string row;
    for (const std::size_t c : columns) row += (row.empty() ? "" : " ") + values.at(c);
    rows.push_back(row);
  }
  return rows;
}

TEST(SeasonListsBundled, FiltersNarrowThemAndCountCountsTheSameRows) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<std::size_t> columns;  // of the TSV, to compare
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{"--list", "standings", "--year", "1908", "--team", "cubs"},
       {0, 1, 2, 4},
       {"1908 NL 1 Cubs"}},
      // A city names its clubs, a franchise its clubs under every name and city.
      {{"--list", "standings", "--year", "1908", "--team", "chicago"},
       {0, 1, 2, 4},
       {"1908 AL 3 White Sox", "1908 NL 1 Cubs"}},
      {{"--list", "standings", "--years", "1957-1958", "--team", "dodgers"},
       {0, 3, 4},
       {"1957 Brooklyn Dodgers", "1958 Los Angeles Dodgers"}},
      // The play-off of 1951 counted in the Giants' and the Dodgers' games.
      {{"--list", "standings", "--year", "1951", "--league", "nl"},
       {2, 4, 5, 6, 9},
       {"1 Giants 98 59 0", "2 Dodgers 97 60 1", "3 Cardinals 81 73 15.5", "4 Braves 76 78 20.5",
        "5 Phillies 73 81 23.5", "6 Reds 68 86 28.5", "7 Pirates 64 90 32.5", "8 Cubs 62 92 34.5"}},
      {{"--list", "triple-crowns", "--league", "nl", "--years", "1930-1939"},
       {0, 2, 6},
       {"1933 kleinch01 batting", "1937 medwijo01 batting", "1939 waltebu01 pitching"}},
      {{"--list", "gold-gloves", "--team", "tigers"},
       {0, 2, 7},
       {"1957 kalinal01 RF", "1958 bollifr01 2B", "1958 kalinal01 RF", "1959 kalinal01 CF"}},
      {{"--list", "nl-stolen-bases", "--years", "1911-1913"},
       {0, 2, 7},
       {"1911 beschbo01 81", "1912 beschbo01 67", "1913 careyma01 61"}},
      {{"--list", "al-winning-percentage", "--team", "yankees", "--years", "1927-1928"},
       {0, 2, 7},
       {"1927 hoytwa01 .759"}},
      {{"--all", "--award", "gold-glove", "--year", "1960", "--league", "nl", "--team", "braves"},
       {0, 2, 8},  // the position beside the figures, as a rookie's
       {"1960 crandde01 C", "1960 aaronha01 RF"}},
      {{"--player", "Ty Cobb", "--years", "1927-1930"},
       {3, 4, 6, 12},
       {"club 1927 PHA 175", "club 1928 PHA 114", "career   4191"}},
      {{"--player", "Ty Cobb", "--team", "athletics"},
       {3, 4, 6},
       {"club 1927 PHA", "club 1928 PHA", "career  "}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--format", "tsv"});
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(arguments);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.complaint;
    EXPECT_EQ(rowsOf(outcome.output, c.columns), c.rows);
    arguments.push_back("--count");
    // A card counts as one, whatever its rows.
    const std::size_t count = c.arguments[0] == "--player" ? 1 : c.rows.size();
    EXPECT_EQ(run(arguments).output, std::to_string(count) + "\n");
  }
}

// Nothing passes: status 1 with the format's empty answer, and a count of 0.
TEST(SeasonListsBundled, NothingPassingIsTheFormatsEmptyAnswer) {
  for (const std::vector<std::string_view>& arguments : std::vector<std::vector<std::string_view>>{
           {"--list", "triple-crowns", "--year", "1902"},
           {"--list", "gold-gloves", "--year", "1950"},
           {"--list", "standings", "--year", "1900"},
           {"--player", "Ty Cobb", "--year", "1950"},
           {"--player", "Nobody Atall"},
       }) {
    SCOPED_TRACE(joined(arguments));
    for (const auto& [format, empty] :
         {std::pair{"text", std::string_view("")}, std::pair{"json", std::string_view("[]\n")}}) {
      std::vector<std::string_view> formatted = arguments;
      formatted.insert(formatted.end(), {"--format", format});
      const PrintOutcome outcome = run(formatted);
      EXPECT_EQ(outcome.exitStatus, 1);
      EXPECT_EQ(outcome.output, empty);
      EXPECT_FALSE(outcome.complaint.empty());
    }
    std::vector<std::string_view> counted = arguments;
    counted.push_back("--count");
    const PrintOutcome count = run(counted);
    EXPECT_EQ(count.exitStatus, 1);
    EXPECT_EQ(count.output, "0\n");
  }
}

TEST(SeasonListsBundled, AFilterThatCannotApplyIsRefused) {
  for (const std::vector<std::string_view>& arguments : std::vector<std::vector<std::string_view>>{
           {"--list", "standings", "--award", "mvp"},
           {"--list", "triple-crowns", "--award", "batting"},
           {"--player", "Ty Cobb", "--award", "hits"},
       }) {
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.output, "");
    EXPECT_NE(outcome.complaint.find("--award does not apply to "), std::string::npos)
        << outcome.complaint;
  }
}

// A team that names no club is a usage error with the closest names, on the card too.
TEST(SeasonListsBundled, ATeamThatNamesNoClubIsAUsageError) {
  for (const std::vector<std::string_view>& arguments : std::vector<std::vector<std::string_view>>{
           {"--list", "standings", "--team", "yankes"},
           {"--player", "Ty Cobb", "--team", "yankes"},
       }) {
    SCOPED_TRACE(joined(arguments));
    const PrintOutcome outcome = run(arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.complaint,
              "unknown team 'yankes'; the closest: Yankees (--list teams prints every club)");
  }
}

}  // namespace
}  // namespace qv
