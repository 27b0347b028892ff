// The program's command line: the data directory, the printing options, help and version.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "printing/output_format.h"
#include "printing/row_filters.h"
#include "shell/exit_status.h"

namespace qv {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse, ListNames, PrintList, Search, Player };
  Action action = Action::Run;
  std::optional<std::filesystem::path> dataDirectory;  // --data-dir; else looked up
  std::string listName;                                // --list NAME
  std::string query;                                   // --search QUERY
  std::string player;                                  // --player NAME
  bool all = false;                                    // --all: the search of every award
  bool exact = false;                                  // --exact: a last name matched whole
  RowFilters filters;                                  // --year, --years, --league, ...
  bool count = false;                                  // --count
  OutputFormat format = OutputFormat::Text;            // how the rows print
  std::string complaint;                               // why a refused command line was refused
};

// One option of the command line, as the parser reads it and the help text shows it.
struct CommandLineOption {
  std::string_view name;      // "--data-dir"
  std::string_view argument;  // "DIR", "[NAME]" (may be left out), or empty
  std::string_view help;      // its lines of the help text
};

// Every option the program accepts, in the order the help text lists them.
std::span<const CommandLineOption> commandLineOptions();

// Reads the arguments that follow the program name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, ending in a line end.
std::string usageText();

// What standard error shows of a usage error, as the GNU tools show it: the complaint after
// the program's name, then where to read the usage, two lines.
std::string usageErrorText(std::string_view complaint);

// `text` with every control byte, and every byte that is not part of valid UTF-8, written
// as a backslash and three octal digits, so that echoing it cannot drive the terminal.
std::string escapedForMessage(std::string_view text);

}  // namespace qv
