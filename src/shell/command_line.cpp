// Reading the command line, from one table of options that the help text shows too.
#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "data/award_kinds.h"
#include "data/utf8_text.h"
#include "printing/closest_names.h"
#include "screen/text_console.h"

namespace qv {

namespace {
constexpr std::array<CommandLineOption, 16> kOptions = {{
    {"--data-dir", "DIR", "read the data files from DIR"},
    {"--list", "[NAME]", "print the list NAME; without NAME, the names of all lists"},
    {"--search", "QUERY",
     "print the awards of a player, by a last name's beginning\n"
     "(\"fox\"), his full name (\"Ted Williams\", \"Williams, Ted\",\n"
     "\"T Williams\") or the beginning of a year (\"194\")"},
    {"--all", "", "print every award, in the order of the index"},
    {"--player", "NAME",
     "print the card of a player: his seasons, totals and honours,\n"
     "by his full name (\"Ty Cobb\", \"Cobb, Ty\", \"T Cobb\") or a\n"
     "last name whole (\"cobb\")"},
    {"--exact", "", "with --search: the last name whole, not its beginning"},
    {"--year", "YEAR", "only the rows of YEAR"},
    {"--years", "FIRST-LAST", "only the rows of the years FIRST to LAST"},
    {"--league", "al|nl", "only the rows of the American or the National League"},
    {"--team", "TEAM", "only the rows of that club: its nickname, city or franchise"},
    {"--award", "AWARD", "only the rows of that award"},
    {"--count", "", "print the number of rows instead of the rows"},
    {"--format", "FORMAT", "how the rows print: "},
    {"--help", "", "show this text and exit"},
    {"--version", "", "show the version and exit"},
    {"-h", "", "the same as --help"},
}};

constexpr std::string_view kPrintingOptions = "--list NAME, --search QUERY, --all or --player NAME";

CommandLine refused(std::string complaint) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.complaint = std::move(complaint);
  return line;
}

// Where an option's value was written: "--name VALUE" or "--name=VALUE".
struct OptionValue {
  std::string_view name;
  std::optional<std::string_view> attached;  // the part after '='
};

OptionValue splitOption(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string_view::npos)
    return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// A year is four digits and nothing else: no sign, no blank, no fifth digit.
std::optional<int> yearOf(std::string_view text) {
  if (text.size() != 4 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int year = 0;
  std::from_chars(text.data(), text.data() + text.size(), year);
  return year;
}

std::string quoted(std::string_view value) {
  return "'" + escapedForMessage(value) + "'";
}

// An award that is none, with the codes and names closest to it, or else every code.
std::string unknownAwardComplaint(std::string_view award) {
  std::vector<NameCandidate> candidates;
  for (const AwardKind& kind : awardKinds()) {
    candidates.push_back({comparedName(kind.code), std::string(kind.code)});
    candidates.push_back({comparedName(kind.shownAs), std::string(kind.code)});
  }
  const std::vector<std::string> closest = closestNames(award, candidates);
  return "unknown award " + quoted(award) +
         (closest.empty() ? " (use " + awardCodesListed() + ")" : closestPhrase(closest));
}

// An argument that is no option, with the options closest to it where it looks like one.
std::string unknownArgumentComplaint(std::string_view argument) {
  std::vector<NameCandidate> candidates;
  for (const CommandLineOption& option : kOptions) {
    if (option.name.starts_with("--"))
      candidates.push_back({comparedName(option.name), std::string(option.name)});
  }
  const std::string_view name = argument.substr(0, argument.find('='));
  return "unknown argument " + quoted(argument) +
         (name.starts_with("--") ? closestPhrase(closestNames(name, candidates)) : "");
}

// Reads the arguments into `line`; returns a complaint, or "" when they are all right.
class Parser {
 public:
  explicit Parser(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  CommandLine parse() {
    for (next_ = 0; next_ < arguments_.size();) {
      const std::string_view argument = arguments_[next_++];
      const OptionValue option = splitOption(argument);
      if (option.name == "--help" || option.name == "-h" || option.name == "--version") {
        if (option.attached)
          return refused(std::string(option.name) + " takes no value");
        line_.action = option.name == "--version" ? CommandLine::Action::ShowVersion
                                                  : CommandLine::Action::ShowHelp;
        return line_;
      }
      if (std::string complaint = readOption(option, argument); !complaint.empty())
        return refused(std::move(complaint));
    }
    if (std::string complaint = checkCombination(); !complaint.empty())
      return refused(std::move(complaint));
    return line_;
  }

 private:
  std::string readOption(const OptionValue& option, std::string_view argument) {
    if (option.name == "--data-dir") {
      const std::optional<std::string_view> value = requiredValue(option);
      if (!value || value->empty())
        return "--data-dir needs a directory";
      line_.dataDirectory = std::filesystem::path(*value);
      return "";
    }
    if (option.name == "--list")
      return readList(option);
    if (option.name == "--search") {
      const std::optional<std::string_view> value = requiredValue(option);
      if (!value)
        return "--search needs a query";
      if (value->empty())
        return "--search needs a query that is not empty (--all prints every award)";
      line_.query = std::string(*value);
      return setPrintAction(CommandLine::Action::Search);
    }
    if (option.name == "--player") {
      const std::optional<std::string_view> value = requiredValue(option);
      if (!value || value->empty())
        return "--player needs a player's name";
      line_.player = std::string(*value);
      return setPrintAction(CommandLine::Action::Player);
    }
    if (option.name == "--all" || option.name == "--exact" || option.name == "--count")
      return readFlag(option);
    if (option.name == "--format") {
      const std::optional<std::string_view> value = requiredValue(option);
      if (!value)
        return "--format needs " + outputFormatChoices();
      const std::optional<OutputFormat> format = outputFormatNamed(*value);
      if (!format)
        return "unknown format " + quoted(*value) + " (use " + outputFormatChoices() + ")";
      line_.format = *format;
      given("--format");
      return "";
    }
    if (option.name == "--year" || option.name == "--years" || option.name == "--league" ||
        option.name == "--team" || option.name == "--award")
      return readFilter(option);
    return unknownArgumentComplaint(argument);
  }

  std::string readFlag(const OptionValue& option) {
    if (option.attached)
      return std::string(option.name) + " takes no value";
    if (option.name == "--all") {
      line_.all = true;
      return setPrintAction(CommandLine::Action::Search);
    }
    (option.name == "--exact" ? line_.exact : line_.count) = true;
    given(option.name);
    return "";
  }

  // A filter's values, given once or again, one or several separated by commas: each adds
  // to those given before.
  std::string readFilter(const OptionValue& option) {
    const std::string name(option.name);
    const std::optional<std::string_view> value = requiredValue(option);
    if (!value)
      return name + " needs a value";
    if (name == "--team" && value->empty())
      return "--team needs a club's name";
    given(name);
    for (std::size_t from = 0; from <= value->size();) {
      const std::size_t comma = std::min(value->find(',', from), value->size());
      const std::string_view item = value->substr(from, comma - from);
      if (item.empty() && value->size() > 0)
        return name + " takes values separated by single commas, not " + quoted(*value);
      if (std::string complaint = readFilterValue(name, item); !complaint.empty())
        return complaint;
      from = comma + 1;
    }
    return "";
  }

  std::string readFilterValue(const std::string& name, std::string_view value) {
    RowFilters& filters = line_.filters;
    if (name == "--year" || name == "--years") {
      const std::size_t dash = name == "--years" ? value.find('-') : std::string_view::npos;
      const std::optional<int> first = yearOf(value.substr(0, dash));
      const std::optional<int> last =
          dash == std::string_view::npos ? first : yearOf(value.substr(dash + 1));
      if (!first || !last || *last < *first ||
          (name == "--years" && dash == std::string_view::npos))
        return name +
               (name == "--year" ? " takes a year such as 1941, not "
                                 : " takes two years such as 1920-1929, not ") +
               quoted(value);
      filters.years.push_back({*first, *last});
      if (filters.yearOption.empty())
        filters.yearOption = name;
    } else if (name == "--league") {
      const std::string league = upperCased(value);
      if (league != "AL" && league != "NL")
        return "--league takes al or nl, not " + quoted(value);
      if (filters.leagues.find(league[0]) == std::string::npos)
        filters.leagues += league[0];
    } else if (name == "--team") {
      filters.teams.emplace_back(value);
    } else {
      const AwardKind* kind = awardKindNamed(value);
      if (kind == nullptr)
        return unknownAwardComplaint(value);
      filters.awards.push_back(kind->code);
    }
    return "";
  }

  // --list takes its name when one follows that is not an option.
  std::string readList(const OptionValue& option) {
    std::optional<std::string_view> name = option.attached;
    if (!name && next_ < arguments_.size() && !arguments_[next_].starts_with("-"))
      name = arguments_[next_++];
    if (name && name->empty())
      return "--list= needs a name";
    line_.listName = name ? std::string(*name) : std::string();
    return setPrintAction(name ? CommandLine::Action::PrintList : CommandLine::Action::ListNames);
  }

  std::optional<std::string_view> requiredValue(const OptionValue& option) {
    if (option.attached)
      return option.attached;
    if (next_ == arguments_.size())
      return std::nullopt;
    return arguments_[next_++];
  }

  std::string setPrintAction(CommandLine::Action action) {
    if (line_.action != CommandLine::Action::Run)
      return "--list, --search, --all and --player go alone, one of them once";
    line_.action = action;
    return "";
  }

  void given(std::string_view option) {
    if (firstNarrowing_.empty())
      firstNarrowing_ = option;
  }

  std::string checkCombination() const {
    const bool printing = line_.action == CommandLine::Action::PrintList ||
                          line_.action == CommandLine::Action::Search ||
                          line_.action == CommandLine::Action::Player;
    if (!firstNarrowing_.empty() && !printing)
      return firstNarrowing_ + " goes with " + std::string(kPrintingOptions);
    if (line_.exact && (line_.action != CommandLine::Action::Search || line_.all))
      return "--exact goes with --search NAME";
    return "";
  }

  const std::vector<std::string_view>& arguments_;
  std::size_t next_ = 0;
  CommandLine line_;
  std::string firstNarrowing_;  // the first option given that narrows or lays out the rows
};

}  // namespace

std::span<const CommandLineOption> commandLineOptions() {
  return kOptions;
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  return Parser(arguments).parse();
}

std::string escapedForMessage(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = printableUtf8Length(text, at); length > 0) {
      escaped += text.substr(at, length);
      at += length;
      continue;
    }
    char octal[5];
    std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(text[at]));
    escaped += octal;
    ++at;
  }
  return escaped;
}

}  // namespace qv
