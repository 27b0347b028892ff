// The program's entry: the command line, then the whole program on the real terminal.
#include <unistd.h>

#include <exception>
#include <iostream>

#include "session/session.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "terminal/ncurses_terminal.h"

namespace {
constexpr int kExitSoftware = 70;  // an internal error escaped

int runOnTerminal(const std::filesystem::path& dataDirectory) {
  try {
    qv::NcursesTerminal terminal(stdin, stdout);
    qv::TextConsole console(terminal);
    qv::Session session(console, qv::DataDirectory{dataDirectory});
    return qv::runProgram(session);
  } catch (const qv::ProgramInterrupted& interrupted) {
    return interrupted.exitStatus;  // the terminal is restored by now
  } catch (const std::exception& error) {
    std::cerr << "quorvandellist: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "quorvandellist: an unexpected error ended the program\n";
  }
  return kExitSoftware;
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const qv::CommandLine line = qv::parseCommandLine(arguments);
  switch (line.action) {
    case qv::CommandLine::Action::ShowHelp:
      std::cout << qv::usageText();
      return 0;
    case qv::CommandLine::Action::ShowVersion:
      std::cout << "quorvandellist " << QUORVANDELLIST_VERSION << "\n";
      return 0;
    case qv::CommandLine::Action::Refuse:
      std::cerr << "quorvandellist: " << line.complaint << "\n" << qv::usageText();
      return qv::kExitUsage;
    case qv::CommandLine::Action::Run:
      break;
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::cerr << "quorvandellist: standard input and output must be a terminal\n";
    return qv::kExitUsage;
  }
  return runOnTerminal(line.dataDirectory);
}
