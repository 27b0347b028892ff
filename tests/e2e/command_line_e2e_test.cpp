// The command line of the real program: help, version, refused arguments, no terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/award_kinds.h"
#include "data_writing/honours_writer.h"
#include "e2e/program_run.h"
#include "support/sample_data.h"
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
  EXPECT_EQ(version.output, "quorvandellist " QUORVANDELLIST_VERSION "\n");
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

// The second line of every usage error, as the GNU tools write it.
const std::string kTryHelp = "Try 'quorvandellist --help' for more information.\n";

TEST(CommandLineE2e, AnUnknownArgumentLeavesTheTerminalUntouched) {
  ProgramRun run({"--colour"});
  EXPECT_EQ(run.waitForExit(), 2);
  EXPECT_EQ(run.output(), "") << "bytes reached the terminal";
  EXPECT_EQ(run.errorOutput(), "quorvandellist: unknown argument '--colour'\n" + kTryHelp);
  EXPECT_TRUE(sameTtyModes(run.ttyModes(), run.ttyModesAtStart()));
}

// --- Printing: --list and --search ------------------------------------------------------

// From a directory that holds no data, with no terminal: standard output a pipe, standard
// input closed. The data is found beside the program, in the build tree.
TEST(CommandLineE2e, ListsAndSearchesPrintWithoutATerminal) {
  const TempDirectory elsewhere;
  const Finished names = runPlainly("--list", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(names.status, 0);
  // As the printing's own test has them, one line a list of the table.
  std::ifstream golden(std::string(QUORVANDELLIST_GOLDEN_DIR) + "/printing/names.txt");
  EXPECT_EQ(names.output, std::string(std::istreambuf_iterator<char>(golden), {}));

  const Finished list = runPlainly("--list al-mvp", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(list.status, 0);
  EXPECT_TRUE(
      list.output.starts_with("MVP - AMERICAN LEAGUE\n"
                              "YEAR              PLAYER                 TEAM\n"
                              "1911         Ty        Cobb              Tigers\n"))
      << list.output;

  const Finished search = runPlainly("--search gehrig", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(search.status, 0);
  EXPECT_NE(search.output.find("\n1934   Lou       Gehrig       A     Yankees  BATTING CHAMP."),
            std::string::npos)
      << search.output;
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// The questions of a new user, each one command on the bundled data, from a directory that
// holds no data and without a terminal: the right answer and nothing else.
TEST(CommandLineE2e, AnswersInOneCommandEach) {
  const TempDirectory elsewhere;
  const auto lines = [](const std::string& text) {
    std::vector<std::string> split;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) split.push_back(line);
    return split;
  };
  const Finished ted = runPlainly("--search 'Ted Williams'", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(ted.status, 0);
  const std::vector<std::string> tedLines = lines(ted.output);
  ASSERT_GT(tedLines.size(), 10u) << ted.output;
  for (std::size_t i = 1; i < tedLines.size(); ++i)
    EXPECT_EQ(tedLines[i].substr(4, 21), "   Ted       Williams") << tedLines[i];
  EXPECT_NE(ted.output.find("BATTING CHAMP.          .406"), std::string::npos);

  // Nellie Fox, every row of his, and not Jimmie Foxx.
  const Finished fox = runPlainly("--search fox --exact", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(fox.status, 0);
  const std::vector<std::string> foxLines = lines(fox.output);
  ASSERT_GT(foxLines.size(), 1u) << fox.output;
  for (std::size_t i = 1; i < foxLines.size(); ++i)
    EXPECT_EQ(foxLines[i].substr(4, 26), "   Nellie    Fox          ") << foxLines[i];
  EXPECT_NE(fox.output.find("1959   Nellie    Fox          A     W. Sox   MOST VALUABLE PLAYER"),
            std::string::npos)
      << fox.output;

  const std::string mvps = "--all --team yankees --award mvp";
  const Finished count = runPlainly(mvps + " --count", "2>&1 <&-", elsewhere.path());
  const Finished rows = runPlainly(mvps + " --format tsv", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(count.status, 0);
  EXPECT_EQ(count.output, std::to_string(lines(rows.output).size() - 1) + "\n");
  EXPECT_NE(rows.output.find("\tGehrig\tYankees\tmvp\t"), std::string::npos) << rows.output;

  const Finished csv = runPlainly("--list al-home-runs --years 1920-1929 --format csv", "2>&1 <&-",
                                  elsewhere.path());
  EXPECT_EQ(csv.status, 0);
  EXPECT_TRUE(
      csv.output.starts_with("year,league,player_id,first_name,last_name,team,award,home_runs\r\n"
                             "1920,AL,ruthba01,Babe,Ruth,Yankees,home-runs,54\r\n"))
      << csv.output;
  EXPECT_EQ(lines(csv.output).size(), 11u);

  const Finished json = runPlainly("--list leaders --format json", "2>&1 <&-", elsewhere.path());
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(json.output.starts_with(
      "[\n{\"category\":\"batting_average\",\"rank\":1,\"player_id\":\"cobbty01\","
      "\"first_name\":\"Ty\",\"last_name\":\"Cobb\",\"figure\":0.367,\"note\":null},\n"))
      << json.output;
  EXPECT_TRUE(json.output.ends_with("}\n]\n"));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// Each refusal or fault: its status, its message on standard error (one line, and for a
// usage error where to read the usage), nothing printed, and no file made or changed.
TEST(CommandLineE2e, PrintingRefusalsAndFaultsSayWhyWithTheirStatus) {
  const TempDirectory empty;
  const std::string emptyDirectory = empty.path().string();
  const std::string readFromEmpty = "; the data files were read from " + emptyDirectory +
                                    "; name their directory with --data-dir DIR";
  // An honours file cut short by its last byte.
  const SampleData cut;
  const std::string whole = framedHonoursFile({}, "# honours.tsv");
  cut.write("honours.tsv", whole.substr(0, whole.size() - 1));
  struct Case {
    std::string arguments;
    int status;
    std::string firstLine;  // of standard error, after "quorvandellist: "
  };
  const Case cases[] = {
      {"--list al-mpv", 2,
       "no list named 'al-mpv'; the closest: al-mvp (--list alone prints every name)"},
      {"--format tsv", 2, "--format goes with --list NAME, --search QUERY, --all or --player NAME"},
      {"--search ''", 2, "--search needs a query that is not empty (--all prints every award)"},
      {"--list al-mvp --team yankes", 2,
       "unknown team 'yankes'; the closest: Yankees (--list teams prints every club)"},
      {"--list hall-of-fame --league al", 2,
       "--league does not apply to --list hall-of-fame, whose rows have no such field"},
      {"--data-dir '" + emptyDirectory + "' --list al-mvp", 1,
       "data file " + emptyDirectory + "/X004.DAT: cannot be opened: missing" + readFromEmpty},
      {"--data-dir '" + emptyDirectory + "' --search gehrig", 1,
       "data file " + emptyDirectory + "/honours.tsv: cannot be opened: missing" + readFromEmpty},
      {"--search zzz", 1, "no award found for 'zzz'"},
      {"--player 'Nobody Atall'", 1, "no player named 'Nobody Atall'"},
      {"--player 'Ty Cobbb'", 1, "no player named 'Ty Cobbb'; the closest: Ty Cobb"},
      {"--player 'Ty Cobb' --year 1950", 1,
       "no season of a player named 'Ty Cobb' passes the filters"},
      {"--player 'Ty Cobb' --award mvp", 2,
       "--award does not apply to --player, whose rows have no such field"},
      {"--list standings --award mvp", 2,
       "--award does not apply to --list standings, whose rows have no such field"},
      {"--search Gerhig", 1, "no award found for 'Gerhig'; the closest: Gehrig (Lou)"},
      {"--list al-mvp --year 1900", 1, "no row of --list al-mvp passes the filters"},
      {"--data-dir '" + cut.path().string() + "' --all --count", 1,
       "data file " + cut.path().string() + "/honours.tsv: " + std::to_string(whole.size() - 1) +
           " bytes, where its table of contents says " + std::to_string(whole.size()) +
           ": cut short or added to; the data files were read from " + cut.path().string() +
           "; name their directory with --data-dir DIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Finished printed = runPlainly(c.arguments, "2>/dev/null <&-");
    EXPECT_EQ(printed.status, c.status);
    EXPECT_EQ(printed.output, "");
    const Finished complaint = runPlainly(c.arguments, "2>&1 >/dev/null <&-");
    const std::string line = "quorvandellist: " + c.firstLine + "\n";
    EXPECT_EQ(complaint.output, c.status == 2 ? line + kTryHelp : line);
  }
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

// Every usage error of the command line, those the parser finds and those found in the
// data (a list, a team): exactly two lines on standard error, the complaint and where to
// read the usage, nothing on standard output, status 2. --help stays whole.
TEST(CommandLineE2e, EveryUsageErrorIsItsLineAndWhereToReadTheUsage) {
  const std::string usageErrors[] = {
      "--data-dir",
      "--data-dir=",
      "--colour",
      "--yaer 1941",
      "extra",
      "--search",
      "--search ''",
      "--list=",
      "--format tsv",
      "--list --format tsv",
      "--list al-mvp --format xml",
      "--list al-mvp --format",
      "--list al-mvp --search b",
      "--all --search b",
      "--all=yes",
      "--year 1941",
      "--list --count",
      "--list al-mvp --exact",
      "--all --exact",
      "--all --year 19x4",
      "--year 19x4",
      "--all --years 1960-1950",
      "--all --years 1920",
      "--all --league xl",
      "--all --league al,",
      "--all --team ''",
      "--all --team",
      "--all --award strikout",
      "--all --award wins,,era",
      "--help=yes",
      "--version=1",
      "--list al-mpv",
      "--list hall-of-fame --league al",
      "--list leaders --year 1941",
      "--list al-mvp --team yankes",
      "--all --team brooklyn,yankes --count",
      "--search ruth --team nowhere --format json",
  };
  for (const std::string& arguments : usageErrors) {
    SCOPED_TRACE(arguments);
    const Finished printed = runPlainly(arguments, "2>/dev/null <&-");
    EXPECT_EQ(printed.status, 2);
    EXPECT_EQ(printed.output, "");
    const Finished errors = runPlainly(arguments, "2>&1 >/dev/null <&-");
    const std::size_t firstEnd = errors.output.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << errors.output;
    EXPECT_TRUE(errors.output.starts_with("quorvandellist: ")) << errors.output;
    EXPECT_EQ(errors.output.substr(firstEnd + 1), kTryHelp) << errors.output;
  }
  const Finished help = runPlainly("--help", "2>&1 </dev/null");
  EXPECT_EQ(help.status, 0);
  EXPECT_GT(std::count(help.output.begin(), help.output.end(), '\n'), 60) << help.output;
  EXPECT_TRUE(help.output.ends_with("143 terminate\n"));
}

// The commands of a new user that the program used to answer wrongly or not at all, on the
// bundled data from a directory that holds none: the closest name, Brooklyn's clubs, both
// awards, the one line of a usage error.
TEST(CommandLineE2e, ForgivesANewUsersCommands) {
  const TempDirectory elsewhere;
  const auto ran = [&](const std::string& arguments, const std::string& redirections) {
    return runPlainly(arguments, redirections + " <&-", elsewhere.path());
  };
  const Finished gerhig = ran("--search Gerhig", "2>&1");
  EXPECT_EQ(gerhig.status, 1);
  EXPECT_EQ(gerhig.output,
            "quorvandellist: no award found for 'Gerhig'; the closest: Gehrig (Lou)\n");

  // Brooklyn's MVPs: its franchise's in the seasons it played there, under every nickname.
  const Finished brooklyn = ran("--all --team brooklyn --award mvp --count", "2>&1");
  EXPECT_EQ(brooklyn.status, 0);
  EXPECT_EQ(brooklyn.output,
            ran("--all --team dodgers --years 1901-1957 --award mvp --count", "2>&1").output);
  const Finished dodgersAlone = ran("--all --team 'brooklyn dodgers' --award mvp --count", "2>&1");
  const Finished robins = ran("--all --team robins --award mvp --count", "2>&1");
  const Finished superbas = ran("--all --team superbas --award mvp --count", "2>&1");
  EXPECT_EQ(std::stoi(brooklyn.output),
            std::stoi(dodgersAlone.output) + std::stoi(robins.output) + std::stoi(superbas.output));
  EXPECT_GT(std::stoi(robins.output), 0);

  const Finished both =
      ran("--all --award wins --award strikeouts --year 1924 --league al", "2>&1");
  EXPECT_EQ(both.status, 0);
  EXPECT_NE(
      both.output.find("1924   Walter    Johnson      A     Senators WINS LEADER             23"),
      std::string::npos)
      << both.output;
  EXPECT_NE(both.output.find("1924   Walter    Johnson      A     Senators STRIKEOUT LEADER"),
            std::string::npos)
      << both.output;

  const Finished year = ran("--year 19x4", "2>&1");
  EXPECT_EQ(year.status, 2);
  EXPECT_EQ(year.output,
            "quorvandellist: --year takes a year such as 1941, not '19x4'\n" + kTryHelp);

  const Finished yankes = ran("--list al-mvp --team yankes", "2>&1");
  EXPECT_EQ(yankes.status, 2);
  EXPECT_EQ(yankes.output,
            "quorvandellist: unknown team 'yankes'; the closest: Yankees (--list teams prints "
            "every club)\n" +
                kTryHelp);

  const Finished mantle = ran("--search 'mantle mickey'", "2>/dev/null");
  EXPECT_EQ(mantle.status, 0);
  EXPECT_NE(mantle.output.find("1956   Mickey    Mantle       A     Yankees  MOST VALUABLE PLAYER"),
            std::string::npos)
      << mantle.output;
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// Every value a user supplies that reaches a message, each with control bytes in it: none
// reaches standard error raw (an OSC sequence there would retitle the terminal).
TEST(CommandLineE2e, EverySuppliedValueInAMessageIsEscaped) {
  struct Case {
    std::string what;
    std::string arguments;  // shell words; $'...' writes the control bytes
    std::string term;       // for the full-screen program's refusal; else empty
    std::string message;    // the first line of standard error, after "quorvandellist: "
  };
  const std::string mark = "\\033]0;owned\\007";  // as escaped: ESC ] 0 ; owned BEL
  const SampleData data;
  data.write("honours.tsv", framedHonoursFile({}, "# honours.tsv: none"));
  const Case cases[] = {
      {"list name", "--list $'a\\e]0;owned\\a'", "",
       "no list named 'a" + mark + "' (--list alone prints every name)"},
      {"team", "--all --team $'yank\\e]0;owned\\a'", "",
       "unknown team 'yank" + mark + "' (--list teams prints every club)"},
      {"search query", "--data-dir '" + data.path().string() + "' --search $'zz\\e]0;owned\\a'", "",
       "no award found for 'zz" + mark + "'"},
      {"format", "--list al-mvp --format $'x\\e]0;owned\\a'", "",
       "unknown format 'x" + mark + "' (use text, tsv, csv or json)"},
      {"data directory", "--data-dir $'/nowhere\\e]0;owned\\a' --list al-mvp", "",
       "data file /nowhere" + mark + "/X004.DAT: cannot be opened: missing; the data files " +
           "were read from /nowhere" + mark + "; name their directory with --data-dir DIR"},
      {"year", "--all --year $'19\\e]0;owned\\a'", "",
       "--year takes a year such as 1941, not '19" + mark + "'"},
      {"years", "--all --years $'1920-\\e]0;owned\\a'", "",
       "--years takes two years such as 1920-1929, not '1920-" + mark + "'"},
      {"league", "--all --league $'a\\e]0;owned\\a'", "",
       "--league takes al or nl, not 'a" + mark + "'"},
      {"award", "--all --award $'a\\e]0;owned\\a'", "",
       "unknown award 'a" + mark + "' (use " + awardCodesListed() + ")"},
      {"unknown argument", "$'--x\\e]0;owned\\a'", "", "unknown argument '--x" + mark + "'"},
      {"TERM", "", "xterm\x1b]0;owned\x07",
       "cannot drive the terminal TERM=xterm" + mark + ": no terminfo entry describes it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string errors;
    if (c.term.empty()) {
      // bash for $'...'; the program's own standard error only.
      const std::string command = "bash -c \"'" + std::string(QUORVANDELLIST_PROGRAM) + "' " +
                                  c.arguments + " 2>&1 >/dev/null </dev/null\"";
      std::FILE* pipe = ::popen(command.c_str(), "r");
      ASSERT_NE(pipe, nullptr);
      char buffer[512];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        errors.append(buffer, got);
      ::pclose(pipe);
    } else {
      RunOptions options;
      options.term = c.term;
      ProgramRun run({}, options);
      EXPECT_EQ(run.waitForExit(), 2);
      errors = run.errorOutput();
    }
    EXPECT_EQ(errors.substr(0, errors.find('\n')), "quorvandellist: " + c.message);
    EXPECT_EQ(errors.find_first_of("\x1b\x07"), std::string::npos) << "a control byte went out raw";
  }
}

}  // namespace
}  // namespace qv::testing
