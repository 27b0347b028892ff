// The command line of the real program: help, version, refused arguments, no terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "e2e/program_run.h"

namespace qv::testing {
namespace {

struct Finished {
  int status = -1;
  std::string output;  // standard output, or both streams when they are joined
};

// Runs the program through the shell with `arguments` and `redirections` (shell syntax).
Finished runPlainly(const std::string& arguments, const std::string& redirections) {
  const std::string command =
      std::string("'") + QUORVANDELLIST_PROGRAM + "' " + arguments + " " + redirections;
  Finished finished;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr)
    return finished;
  char buffer[512];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    finished.output.append(buffer, got);
  const int status = ::pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

TEST(CommandLineE2e, VersionAndHelpGoToStandardOutput) {
  const Finished version = runPlainly("--version", "2>/dev/null </dev/null");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "quorvandellist 2.0.0\n");
  const Finished help = runPlainly("--help", "2>/dev/null </dev/null");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
}

TEST(CommandLineE2e, HelpAndVersionFailWhenTheirOutputCannotBeWritten) {
  for (const std::string option : {"--help", "--version"}) {
    const Finished run = runPlainly(option, "2>&1 >/dev/full </dev/null");
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.output, "quorvandellist: cannot write to standard output\n") << option;
  }
}

TEST(CommandLineE2e, ARefusedArgumentIsEchoedWithItsControlBytesEscaped) {
  const Finished run = runPlainly("\"$(printf 'x\\033[2J')\"", "2>&1 >/dev/null </dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
            "quorvandellist: unknown argument 'x\\033[2J'");
}

TEST(CommandLineE2e, WithoutATerminalItSaysSoInOneLine) {
  const Finished run = runPlainly("", "2>&1 >/dev/null </dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "quorvandellist: standard input and output must be a terminal\n");
}

TEST(CommandLineE2e, AnUnknownArgumentLeavesTheTerminalUntouched) {
  ProgramRun run({"--colour"});
  EXPECT_EQ(run.waitForExit(), 2);
  EXPECT_EQ(run.output(), "") << "bytes reached the terminal";
  EXPECT_NE(run.errorOutput().find("Usage: quorvandellist"), std::string::npos);
  EXPECT_TRUE(sameTtyModes(run.ttyModes(), run.ttyModesAtStart()));
}

}  // namespace
}  // namespace qv::testing
