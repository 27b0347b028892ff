// The command line: data directory, the printing options, help, version and refusals.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "data/award_kinds.h"

namespace qv {
namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string_view> arguments;
  Action action;
  std::optional<std::filesystem::path> dataDirectory = std::nullopt;
  std::string listName = "";
  std::string query = "";
  OutputFormat format = OutputFormat::Text;
};

std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (std::string_view argument : arguments) text += std::string(argument) + " ";
  return text;
}

TEST(CommandLine, ReadsEveryForm) {
  const std::vector<Case> cases = {
      {{}, Action::Run},
      {{"--data-dir", "some/dir"}, Action::Run, "some/dir"},
      {{"--data-dir=other"}, Action::Run, "other"},
      {{"--data-dir", "a", "--data-dir", "b"}, Action::Run, "b"},
      {{"--help"}, Action::ShowHelp},
      {{"-h"}, Action::ShowHelp},
      {{"--data-dir", "x", "--version"}, Action::ShowVersion, "x"},
      {{"--list"}, Action::ListNames},
      {{"--list", "--data-dir", "d"}, Action::ListNames, "d"},
      {{"--list", "al-mvp"}, Action::PrintList, std::nullopt, "al-mvp"},
      {{"--list=ws-mvp", "--format", "tsv"},
       Action::PrintList,
       std::nullopt,
       "ws-mvp",
       "",
       OutputFormat::Tsv},
      {{"--format=text", "--search", "gehrig"}, Action::Search, std::nullopt, "", "gehrig"},
      {{"--search=19", "--format=tsv", "--data-dir", "d"},
       Action::Search,
       "d",
       "",
       "19",
       OutputFormat::Tsv},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    const std::string shown = joined(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown << line.complaint;
    EXPECT_EQ(line.dataDirectory, c.dataDirectory) << shown;
    EXPECT_EQ(line.listName, c.listName) << shown;
    EXPECT_EQ(line.query, c.query) << shown;
    EXPECT_EQ(line.format, c.format) << shown;
    EXPECT_TRUE(line.complaint.empty()) << shown;
  }
}

// The options that narrow the rows, in their forms, as the printing reads them.
TEST(CommandLine, ReadsTheFiltersAndTheSearchOptions) {
  const CommandLine years = parseCommandLine(
      {"--list", "al-mvp", "--years=1920-1929", "--league", "AL", "--team", "Cards", "--count"});
  ASSERT_EQ(years.action, Action::PrintList) << years.complaint;
  ASSERT_EQ(years.filters.years.size(), 1u);
  EXPECT_EQ(years.filters.years[0].first, 1920);
  EXPECT_EQ(years.filters.years[0].last, 1929);
  EXPECT_EQ(years.filters.yearOption, "--years");
  EXPECT_EQ(years.filters.leagues, "A");
  EXPECT_EQ(years.filters.teams, std::vector<std::string>{"Cards"});
  EXPECT_TRUE(years.count);

  const CommandLine year = parseCommandLine({"--all", "--year", "1941", "--award", "Cy_Young"});
  ASSERT_EQ(year.action, Action::Search) << year.complaint;
  EXPECT_TRUE(year.all);
  ASSERT_EQ(year.filters.years.size(), 1u);
  EXPECT_EQ(year.filters.years[0].first, 1941);
  EXPECT_EQ(year.filters.years[0].last, 1941);
  EXPECT_EQ(year.filters.awards, std::vector<std::string_view>{"cy-young"});

  // The award names the search results show are taken too.
  EXPECT_EQ(parseCommandLine({"--all", "--award", "h.r. leader"}).filters.awards,
            std::vector<std::string_view>{"home-runs"});
  const CommandLine exact = parseCommandLine({"--search", "fox", "--exact", "--format", "json"});
  ASSERT_EQ(exact.action, Action::Search) << exact.complaint;
  EXPECT_TRUE(exact.exact);
  EXPECT_EQ(exact.format, OutputFormat::Json);
}

TEST(CommandLine, RefusesWithAReason) {
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {{"--data-dir"}, "--data-dir needs a directory"},
      {{"--data-dir="}, "--data-dir needs a directory"},
      {{"--colour"}, "unknown argument '--colour'"},
      {{"extra"}, "unknown argument 'extra'"},
      {{"--search"}, "--search needs a query"},
      {{"--search", ""}, "--search needs a query that is not empty (--all prints every award)"},
      {{"--list="}, "--list= needs a name"},
      {{"--format", "tsv"},
       "--format goes with --list NAME, --search QUERY, --all or --player NAME"},
      {{"--list", "--format", "tsv"},
       "--format goes with --list NAME, --search QUERY, --all or --player NAME"},
      {{"--list", "x", "--format", "xml"}, "unknown format 'xml' (use text, tsv, csv or json)"},
      {{"--format"}, "--format needs text, tsv, csv or json"},
      {{"--list", "a", "--search", "b"},
       "--list, --search, --all and --player go alone, one of them once"},
      {{"--all", "--search", "b"},
       "--list, --search, --all and --player go alone, one of them once"},
      {{"--all=yes"}, "--all takes no value"},
      {{"--year", "1941"}, "--year goes with --list NAME, --search QUERY, --all or --player NAME"},
      {{"--list", "--count"},
       "--count goes with --list NAME, --search QUERY, --all or --player NAME"},
      {{"--list", "al-mvp", "--exact"}, "--exact goes with --search NAME"},
      {{"--all", "--exact"}, "--exact goes with --search NAME"},
      {{"--all", "--year", "41"}, "--year takes a year such as 1941, not '41'"},
      {{"--all", "--year", "1941x"}, "--year takes a year such as 1941, not '1941x'"},
      {{"--all", "--years", "1929-1920"},
       "--years takes two years such as 1920-1929, not '1929-1920'"},
      {{"--all", "--years", "1920"}, "--years takes two years such as 1920-1929, not '1920'"},
      {{"--all", "--league", "ml"}, "--league takes al or nl, not 'ml'"},
      {{"--all", "--team", ""}, "--team needs a club's name"},
      {{"--all", "--team"}, "--team needs a value"},
      {{"--all", "--award", "silver-slugger"},
       "unknown award 'silver-slugger' (use " + awardCodesListed() + ")"},
      {{"--help=yes"}, "--help takes no value"},
      {{"\x1b[2J"}, "unknown argument '\\033[2J'"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_EQ(line.action, Action::Refuse) << joined(arguments);
    EXPECT_EQ(line.complaint, complaint) << joined(arguments);
  }
}

// A year is four digits and nothing else, in --year and in either half of --years: a sign,
// a blank, a letter or a fifth digit is refused, never read as a number.
TEST(CommandLine, ReadsAYearAsFourDigitsAndNothingElse) {
  struct YearCase {
    std::string_view option;
    std::string_view value;
    std::optional<int> first;  // none: refused
    std::optional<int> last = first;
  };
  const YearCase cases[] = {
      {"--year", "1941", 1941},
      {"--year", "1901", 1901},
      {"--year", "-194", std::nullopt},
      {"--year", "+194", std::nullopt},
      {"--year", "194", std::nullopt},
      {"--year", "19x4", std::nullopt},
      {"--year", "01941", std::nullopt},
      {"--year", " 194", std::nullopt},
      {"--year", "194 ", std::nullopt},
      {"--year", "", std::nullopt},
      {"--years", "1920-1929", 1920, 1929},
      {"--years", "1941-1941", 1941, 1941},
      {"--years", "-194-1929", std::nullopt},
      {"--years", "+194-1929", std::nullopt},
      {"--years", "194-1929", std::nullopt},
      {"--years", "19x4-1929", std::nullopt},
      {"--years", "01920-1929", std::nullopt},
      {"--years", "1920--194", std::nullopt},
      {"--years", "1920-+194", std::nullopt},
      {"--years", "1920-194", std::nullopt},
      {"--years", "1920-19x4", std::nullopt},
      {"--years", "1920-01929", std::nullopt},
      {"--years", "1920- 1929", std::nullopt},
  };
  for (const YearCase& c : cases) {
    const std::string attached = std::string(c.option) + "=" + std::string(c.value);
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--all", c.option, c.value},
          std::vector<std::string_view>{"--all", attached}}) {
      SCOPED_TRACE(joined(arguments));
      const CommandLine line = parseCommandLine(arguments);
      if (!c.first) {
        EXPECT_EQ(line.action, Action::Refuse);
        EXPECT_EQ(line.complaint,
                  std::string(c.option) +
                      (c.option == "--year" ? " takes a year such as 1941, not '"
                                            : " takes two years such as 1920-1929, not '") +
                      std::string(c.value) + "'");
        continue;
      }
      ASSERT_EQ(line.action, Action::Search) << line.complaint;
      ASSERT_EQ(line.filters.years.size(), 1u);
      EXPECT_EQ(line.filters.years[0].first, c.first);
      EXPECT_EQ(line.filters.years[0].last, c.last);
    }
  }
}

// The help text and the parser share one table: every option in it is accepted and shown.
TEST(CommandLine, HelpShowsEveryOptionTheParserAccepts) {
  const std::string help = usageText();
  for (const CommandLineOption& option : commandLineOptions()) {
    std::vector<std::string_view> arguments{option.name};
    if (option.name == "--format")
      arguments = {"--list", "x", option.name, "tsv"};
    else if (option.name == "--year")
      arguments = {"--all", option.name, "1920"};
    else if (option.name == "--years")
      arguments = {"--all", option.name, "1920-1929"};
    else if (option.name == "--league")
      arguments = {"--all", option.name, "nl"};
    else if (option.name == "--award")
      arguments = {"--all", option.name, "mvp"};
    else if (option.name == "--exact")
      arguments = {"--search", "fox", option.name};
    else if (option.name == "--team")
      arguments = {"--all", option.name, "cards"};
    else if (option.name == "--count")
      arguments = {"--all", option.name};
    else if (!option.argument.empty() && !option.argument.starts_with("["))
      arguments.push_back("value");
    EXPECT_NE(parseCommandLine(arguments).action, Action::Refuse) << option.name;
    std::string shown(option.name);
    if (!option.argument.empty())
      shown += " " + std::string(option.argument);
    EXPECT_NE(help.find("  " + shown + " "), std::string::npos) << shown;
  }
  for (const std::string_view line : {"Exit status", "130", "143"})
    EXPECT_NE(help.find(line), std::string::npos) << line;
}

TEST(CommandLine, HelpFitsEightyColumns) {
  const std::string help = usageText();
  std::size_t start = 0;
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
}

TEST(CommandLine, EscapesControlBytesAndBrokenUtf8InMessages) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain --text", "plain --text"},
      {"\x1b[2J", "\\033[2J"},
      {"a\nb\tc\x7f", "a\\012b\\011c\\177"},
      {"Gehrig \xc3\xa9", "Gehrig \xc3\xa9"},  // é stays
      {"\xc2\x9b"
       "2J",
       "\\302\\2332J"},                     // U+009B, the 8-bit CSI
      {"\xff\xc3", "\\377\\303"},           // not UTF-8
      {"\xe2\x94\x80", "\xe2\x94\x80"},     // a box-drawing line stays
      {"\xed\xa0\x80", "\\355\\240\\200"},  // a surrogate
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(escapedForMessage(text), escaped) << text;
}

}  // namespace
}  // namespace qv
