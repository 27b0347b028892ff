// The printing commands of the command line: --list, --list NAME and --search QUERY.
#pragma once

#include <string>

#include "shell/command_line.h"
#include "shell/data_lookup.h"

namespace qv {

// What a printing command gives: the text for standard output (where nothing matched, the
// format's empty answer), one line for standard error (why nothing matched, or why the
// command was refused, when it printed nothing), and the exit status.
struct PrintOutcome {
  std::string output;
  std::string complaint;
  int exitStatus = kExitQuit;
};

// Answers the command line's printing action from the data `data` found. It needs no
// terminal and changes no file; a data fault is told as the full-screen program tells it.
PrintOutcome runPrintCommand(const CommandLine& line, const FoundDataDirectory& data);

}  // namespace qv
