// Reading the command line, and the help text made from the same table of options.
#include "shell/command_line.h"

#include <array>
#include <cstdio>

namespace qv {

namespace {
constexpr std::array<CommandLineOption, 7> kOptions = {{
    {"--data-dir", "DIR", "read the sixteen data files from DIR"},
    {"--list", "[NAME]", "print the list NAME; without NAME, the names of all lists"},
    {"--search", "QUERY", "print the awards whose last name or year begins with QUERY"},
    {"--format", "FORMAT", "how --list and --search print: text (the default) or tsv"},
    {"--help", "", "show this text and exit"},
    {"--version", "", "show the version and exit"},
    {"-h", "", "the same as --help"},
}};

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
        return "--search needs a query that is not empty";
      line_.query = std::string(*value);
      return setPrintAction(CommandLine::Action::Search);
    }
    if (option.name == "--format") {
      const std::optional<std::string_view> value = requiredValue(option);
      if (!value)
        return "--format needs text or tsv";
      if (*value != "text" && *value != "tsv")
        return "unknown format '" + escapedForMessage(*value) + "' (use text or tsv)";
      line_.format = *value == "tsv" ? OutputFormat::Tsv : OutputFormat::Text;
      formatGiven_ = true;
      return "";
    }
    return "unknown argument '" + escapedForMessage(argument) + "'";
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
      return "--list and --search go alone, one of them once";
    line_.action = action;
    return "";
  }

  std::string checkCombination() const {
    const bool printing = line_.action == CommandLine::Action::PrintList ||
                          line_.action == CommandLine::Action::Search;
    if (formatGiven_ && !printing)
      return "--format goes with --list NAME or --search QUERY";
    return "";
  }

  const std::vector<std::string_view>& arguments_;
  std::size_t next_ = 0;
  CommandLine line_;
  bool formatGiven_ = false;
};

bool isContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `text[at]` that is not a control character
// (C0, DEL or C1), or 0.
std::size_t printableSequenceLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte >= 0x20 && byte < 0x7F)
    return 1;
  std::size_t length = 0;
  if (byte >= 0xC2 && byte <= 0xDF)
    length = 2;
  else if (byte >= 0xE0 && byte <= 0xEF)
    length = 3;
  else if (byte >= 0xF0 && byte <= 0xF4)
    length = 4;
  if (length == 0 || at + length > text.size())
    return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuationByte(static_cast<unsigned char>(text[at + i])))
      return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (byte == 0xC2 && second < 0xA0)
    return 0;  // U+0080 to U+009F, the C1 controls
  if ((byte == 0xE0 && second < 0xA0) || (byte == 0xF0 && second < 0x90) ||
      (byte == 0xF4 && second >= 0x90) || (byte == 0xED && second >= 0xA0))
    return 0;  // overlong forms, surrogates, beyond U+10FFFF
  return length;
}
}  // namespace

std::span<const CommandLineOption> commandLineOptions() {
  return kOptions;
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  return Parser(arguments).parse();
}

std::string usageText() {
  std::string text =
      "Usage: quorvandellist [--data-dir DIR]\n"
      "       quorvandellist [--data-dir DIR] --list [NAME] [--format text|tsv]\n"
      "       quorvandellist [--data-dir DIR] --search QUERY [--format text|tsv]\n"
      "       quorvandellist --help | --version\n"
      "\n"
      "Shows the baseball honours and records of 1901 to 1960 in a colour text\n"
      "terminal of at least 80 columns and 25 rows. With --list or --search it prints\n"
      "to standard output instead, and needs no terminal.\n"
      "\n";
  for (const CommandLineOption& option : kOptions) {
    std::string head = "  " + std::string(option.name);
    if (!option.argument.empty())
      head += " " + std::string(option.argument);
    head.resize(std::max<std::size_t>(head.size() + 2, 20), ' ');
    text += head + std::string(option.help) + "\n";
  }
  text +=
      "\n"
      "Without --data-dir the data files are looked for in the current directory (when\n"
      "it holds BAll.IDX), then in the installation's share/quorvandellist, then in the\n"
      "build tree of a program run from its build directory.\n"
      "\n"
      "Examples:\n"
      "  quorvandellist --list\n"
      "  quorvandellist --list al-mvp | head\n"
      "  quorvandellist --search gehrig --format tsv\n"
      "\n"
      "Exit status:\n"
      "  0       the user quit, or the list or the search was printed\n"
      "  1       a data file could not be read, the output could not be written,\n"
      "          or --search found nothing\n"
      "  2       a refused command line, or no terminal that the program can drive\n"
      "  70      an internal error\n"
      "  128+n   signal n ended the program: 129 hang-up, 130 Ctrl-C, 131 quit,\n"
      "          143 terminate\n";
  return text;
}

std::string escapedForMessage(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = printableSequenceLength(text, at); length > 0) {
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
