// The command line of the real program: help, version, refused arguments, no terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "e2e/program_run.h"
#include "support/test_session.h"

namespace qv::testing {
namespace {

struct Finished {
  int status = -1;
  std::string output;  // standard output, or both streams when they are joined
};

// Runs the program through the shell with `arguments` and `redirections` (shell syntax),
// from `workingDirectory` when one is given.
Finished runPlainly(const std::string& arguments, const std::string& redirections,
                    const std::filesystem::path& workingDirectory = {}) {
  const std::string directory =
      workingDirectory.empty() ? "" : "cd '" + workingDirectory.string() + "' && ";
  const std::string command =
      directory + "'" + QUORVANDELLIST_PROGRAM + "' " + arguments + " " + redirections;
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

// --- Printing: --list and --search ------------------------------------------------------

// From a directory that holds no data, with no terminal: standard output a pipe, standard
// input closed. The data is found beside the program, in the build tree.
TEST(CommandLineE2e, ListsAndSearchesPrintWithoutATerminal) {
  const TempDirectory elsewhere;
  const Finished names = runPlainly("--list", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(names.status, 0);
  EXPECT_EQ(std::count(names.output.begin(), names.output.end(), '\n'), 23);
  EXPECT_NE(names.output.find("\nal-mvp            Most Valuable Player, American League\n"),
            std::string::npos)
      << names.output;

  const Finished list = runPlainly("--list al-mvp", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(list.status, 0);
  EXPECT_TRUE(
      list.output.starts_with("MVP - AMERICAN LEAGUE\n"
                              "YEAR              PLAYER                 TEAM\n"
                              "1911         Ty        Cobb              Tigers\n"))
      << list.output;

  const Finished search = runPlainly("--search gehrig --format tsv", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(search.status, 0);
  EXPECT_TRUE(
      search.output.starts_with("year\tfirst_name\tlast_name\tleague\tteam\taward\t"
                                "statistic\n"))
      << search.output;
  EXPECT_NE(search.output.find("\n1934\tLou\tGehrig\tA\tYankees\tBATTING CHAMP.\t.363\n"),
            std::string::npos)
      << search.output;
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// Each refusal or fault: its status, its message on standard error (one line, or for a
// command line that the parser refuses one line and the usage), nothing printed, and no
// file made or changed.
TEST(CommandLineE2e, PrintingRefusalsAndFaultsSayWhyWithTheirStatus) {
  const TempDirectory empty;
  const std::string emptyDirectory = empty.path().string();
  struct Case {
    std::string arguments;
    int status;
    std::string firstLine;  // of standard error, after "quorvandellist: "
    bool usageFollows = false;
  };
  const Case cases[] = {
      {"--list al-mpv", 2,
       "no list named 'al-mpv'; the closest: al-mvp (--list alone prints every name)"},
      {"--format tsv", 2, "--format goes with --list NAME or --search QUERY", true},
      {"--search ''", 2, "--search needs a query that is not empty", true},
      {"--data-dir '" + emptyDirectory + "' --list al-mvp", 1,
       emptyDirectory + "/X004.DAT: cannot be opened"},
      {"--data-dir '" + emptyDirectory + "' --search gehrig", 1,
       emptyDirectory + "/ball.IDX: cannot be opened"},
      {"--search zzz", 1, "no award found for 'zzz'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Finished printed = runPlainly(c.arguments, "2>/dev/null <&-");
    EXPECT_EQ(printed.status, c.status);
    EXPECT_EQ(printed.output, "");
    const Finished complaint = runPlainly(c.arguments, "2>&1 >/dev/null <&-");
    const std::string line = "quorvandellist: " + c.firstLine + "\n";
    if (c.usageFollows)
      EXPECT_TRUE(complaint.output.starts_with(line + "Usage: ")) << complaint.output;
    else
      EXPECT_EQ(complaint.output, line);
  }
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

}  // namespace
}  // namespace qv::testing
