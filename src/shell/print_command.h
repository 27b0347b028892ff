// The printing commands of the command line: --list, --list NAME and --search QUERY.
#pragma once

#include <string>

#include "data/data_directory.h"
#include "shell/command_line.h"

namespace qv {

// What a printing command gives: the text for standard output, or else one line for
// standard error, and the exit status.
struct PrintOutcome {
  std::string output;
  std::string complaint;
  int exitStatus = kExitQuit;
};

// Answers the command line's printing action from the data in `directory`. It needs no
// terminal and changes no file.
PrintOutcome runPrintCommand(const CommandLine& line, const DataDirectory& directory);

}  // namespace qv
