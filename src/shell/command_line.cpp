// Reading the command line, from one table of options that the help text shows too.
#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "data/award_kinds.h"
#include "data/utf8_text.h"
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
    {"--team", "TEAM", "only the rows of that club, by any spelling of its nickname"},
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
    return "unknown argument " + quoted(argument);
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

  std::string readFilter(const OptionValue& option) {
    const std::string name(option.name);
    const std::optional<std::string_view> value = requiredValue(option);
    if (!value)
      return name + " needs a value";
    given(name);
    RowFilters& filters = line_.filters;
    if (name == "--year" || name == "--years") {
      const std::size_t dash = name == "--years" ? value->find('-') : std::string_view::npos;
      const std::optional<int> first = yearOf(value->substr(0, dash));
      const std::optional<int> last =
          dash == std::string_view::npos ? first : yearOf(value->substr(dash + 1));
      if (!first || !last || *last < *first ||
          (name == "--years" && dash == std::string_view::npos))
        return name +
               (name == "--year" ? " takes a year such as 1941, not "
                                 : " takes two years such as 1920-1929, not ") +
               quoted(*value);
      filters.firstYear = first;
      filters.lastYear = last;
      filters.yearOption = name;
    } else if (name == "--league") {
      const std::string lower = upperCased(*value);
      if (lower != "AL" && lower != "NL")
        return "--league takes al or nl, not " + quoted(*value);
      filters.league = lower.substr(0, 1);
    } else if (name == "--team") {
      if (value->empty())
        return "--team needs a club's name";
      filters.team = std::string(*value);
    } else {
      const AwardKind* kind = awardKindNamed(*value);
      if (kind == nullptr)
        return "unknown award " + quoted(*value) + " (use " + awardCodesListed() + ")";
      filters.award = kind->code;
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
