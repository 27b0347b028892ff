// The program's command line: the data directory, --help and --version.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  std::filesystem::path dataDirectory = ".";
  std::string complaint;  // why a refused command line was refused
};

constexpr int kExitUsage = 2;

// Reads the arguments that follow the program name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, ending in a line end.
std::string usageText();

}  // namespace qv
