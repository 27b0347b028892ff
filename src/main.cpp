// The program's entry: the command line, then the whole program on the real terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "shell/command_line.h"
#include "shell/data_lookup.h"
#include "shell/failure_message.h"
#include "shell/print_command.h"
#include "shell/program.h"
#include "terminal/ncurses_terminal.h"

namespace {

// One message line on standard error, after the program's name.
void complain(const std::string& message) {
  std::fputs(("quorvandellist: " + message + "\n").c_str(), stderr);
}

// Writes `text` to standard output; a failed write (a full disk, a closed pipe) is status 1.
int printAndExit(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    complain("cannot write to standard output");
    return qv::kExitFailure;
  }
  return qv::kExitQuit;
}

// The data directory: --data-dir, else the usual places, as the full-screen program and the
// printing commands both look it up.
qv::FoundDataDirectory lookUpData(const qv::CommandLine& line) {
  std::error_code noCurrentDirectory;
  std::filesystem::path here = std::filesystem::current_path(noCurrentDirectory);
  if (noCurrentDirectory)
    here = ".";
  return qv::findDataDirectory({line.dataDirectory, here, qv::executableDirectory()});
}

// A usage error: its line and where to read the usage, on standard error.
int refuseUsage(const std::string& complaint) {
  std::fputs(qv::usageErrorText(complaint).c_str(), stderr);
  return qv::kExitUsage;
}

// --list and --search: printed to standard output, without a terminal; then why nothing
// matched, or why the command was refused, on standard error.
int reportPrinted(const qv::PrintOutcome& outcome) {
  if (outcome.exitStatus == qv::kExitUsage)
    return refuseUsage(outcome.complaint);
  const int written = outcome.output.empty() ? qv::kExitQuit : printAndExit(outcome.output);
  if (outcome.complaint.empty())
    return written;
  complain(outcome.complaint);
  return outcome.exitStatus;
}

// Why the terminal cannot be driven, naming the TERM value; `missing` is what its terminfo
// entry lacks.
std::string terminalRefusal(const std::string& missing) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    return "cannot drive the terminal: TERM is not set";
  return "cannot drive the terminal TERM=" + qv::escapedForMessage(term) + ": " + missing;
}

// How a run on the terminal ended: its exit status, and the failure that ended it on the
// failure screen, to be told once the terminal is restored.
struct TerminalRun {
  int status = qv::kExitSoftware;
  std::optional<qv::DataFileFailure> failure;
};

TerminalRun runOnTerminal(const std::filesystem::path& dataDirectory) {
  // A failure whose screen a signal or Ctrl-C ended is told all the same.
  std::optional<qv::DataFileFailure> failure;
  try {
    qv::NcursesTerminal terminal(stdin, stdout);
    qv::TextConsole console(terminal);
    qv::Session session(console, qv::DataDirectory{dataDirectory});
    try {
      const int status = qv::runProgram(session);
      return {status, session.failure};
    } catch (const qv::ProgramInterrupted&) {
      failure = session.failure;
      throw;
    }
  } catch (const qv::TerminalRefused& refused) {
    // Found before anything was sent to the terminal, which is left untouched.
    complain(terminalRefusal(refused.reason));
    return {qv::kExitUsage, std::nullopt};
  } catch (const qv::ProgramInterrupted& interrupted) {
    return {interrupted.exitStatus, failure};  // the terminal is restored by now
  } catch (const std::exception& error) {
    complain(error.what());
  } catch (...) {
    complain("an unexpected error ended the program");
  }
  return {};
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const qv::CommandLine line = qv::parseCommandLine(arguments);
  switch (line.action) {
    case qv::CommandLine::Action::ShowHelp:
      return printAndExit(qv::usageText());
    case qv::CommandLine::Action::ShowVersion:
      return printAndExit(std::string("quorvandellist ") + QUORVANDELLIST_VERSION + "\n");
    case qv::CommandLine::Action::Refuse:
      return refuseUsage(line.complaint);
    case qv::CommandLine::Action::ListNames:
    case qv::CommandLine::Action::PrintList:
    case qv::CommandLine::Action::Search:
    case qv::CommandLine::Action::Player:
      return reportPrinted(qv::runPrintCommand(line, lookUpData(line)));
    case qv::CommandLine::Action::Run:
      break;
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    complain("standard input and output must be a terminal");
    return qv::kExitUsage;
  }
  const qv::FoundDataDirectory data = lookUpData(line);
  const TerminalRun run = runOnTerminal(data.directory);
  if (run.failure)
    complain(qv::dataFailureMessage(*run.failure, data));
  return run.status;
}
