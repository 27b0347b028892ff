// Reading the command line.
#include "shell/command_line.h"

namespace qv {

namespace {
constexpr std::string_view kDataDirOption = "--data-dir";

CommandLine refused(std::string complaint) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.complaint = std::move(complaint);
  return line;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    if (argument == kDataDirOption) {
      if (i + 1 == arguments.size())
        return refused("--data-dir needs a directory");
      line.dataDirectory = std::filesystem::path(arguments[++i]);
    } else if (argument.starts_with("--data-dir=")) {
      line.dataDirectory = std::filesystem::path(argument.substr(kDataDirOption.size() + 1));
    } else {
      return refused("unknown argument '" + std::string(argument) + "'");
    }
    if (line.dataDirectory.empty())
      return refused("--data-dir needs a directory");
  }
  return line;
}

std::string usageText() {
  return "Usage: quorvandellist [--data-dir DIR]\n"
         "       quorvandellist --help | --version\n"
         "\n"
         "Shows the baseball honours and records of 1901 to 1960 in a colour text\n"
         "terminal of at least 80 columns and 25 rows.\n"
         "\n"
         "  --data-dir DIR  read the sixteen data files from DIR (default: the current\n"
         "                  directory)\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and exit\n";
}

}  // namespace qv
