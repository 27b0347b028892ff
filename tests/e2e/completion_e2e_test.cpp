// The shell completions in real shells, as a user meets them: Tab pressed in an interactive
// bash (with bash-completion) and zsh in the pseudo-terminal, and fish asked with
// `complete -C`. The program is this build's, with the completion files the build made
// (completion/ beside it), or an installed one named by QUORVANDELLIST_PROGRAM_UNDER_TEST,
// with the completion files installed under the same prefix.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "e2e/program_run.h"
#include "support/test_session.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBashCompletionLibrary = "/usr/share/bash-completion/bash_completion";

fs::path programUnderTest() {
  const char* installed = std::getenv("QUORVANDELLIST_PROGRAM_UNDER_TEST");
  return installed != nullptr && *installed != '\0' ? fs::path(installed)
                                                    : fs::path(QUORVANDELLIST_PROGRAM);
}

// Where each shell finds the program's completion: under an installation's share/, or in
// the build tree's completion/.
struct CompletionFiles {
  fs::path installedShare;  // empty in the build tree
  fs::path bash;
  fs::path zshDirectory;
  fs::path fish;
};

CompletionFiles completionFiles(const fs::path& program) {
  const fs::path bin = program.parent_path();
  const fs::path share = bin.parent_path() / "share";
  if (fs::exists(share / "bash-completion/completions/quorvandellist"))
    return {share, share / "bash-completion/completions/quorvandellist",
            share / "zsh/vendor-completions",
            share / "fish/vendor_completions.d/quorvandellist.fish"};
  return {{},
          bin / "completion/bash/quorvandellist",
          bin / "completion/zsh",
          bin / "completion/fish/quorvandellist.fish"};
}

// What a command prints on standard output.
std::string outputOf(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr)
    return output;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, got);
  ::pclose(pipe);
  return output;
}

// The path of the command `name` on PATH; empty where there is none.
std::string commandPath(const std::string& name) {
  std::string path = outputOf("command -v " + name);
  while (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

// The names that `quorvandellist --list` prints and that begin with `prefix`.
std::set<std::string> listNames(const fs::path& program, std::string_view prefix) {
  std::set<std::string> names;
  std::istringstream lines(outputOf("'" + program.string() + "' --list"));
  for (std::string name, rest; lines >> name && std::getline(lines, rest);)
    if (name.starts_with(prefix))
      names.insert(name);
  return names;
}

// Every whitespace-separated word on the screen, but for the rows of the prompt: what the
// shell listed.
std::set<std::string> listedWords(const ProgramRun& run, std::string_view prompt) {
  std::set<std::string> words;
  std::istringstream screen(run.screenText());
  for (std::string row; std::getline(screen, row);) {
    if (row.starts_with(prompt))
      continue;
    std::istringstream line(row);
    for (std::string word; line >> word;) words.insert(word);
  }
  return words;
}

// The words of `words` that begin with `prefix`.
std::set<std::string> startingWith(const std::set<std::string>& words, std::string_view prefix) {
  std::set<std::string> found;
  for (const std::string& word : words)
    if (word.starts_with(prefix))
      found.insert(word);
  return found;
}

size_t occurrences(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// An interactive shell in the pseudo-terminal, started on an init file that loads the
// completion, in a directory of its own, with the program first on PATH.
class ShellWithCompletion {
 public:
  static constexpr std::string_view kPrompt = "qv-shell$ ";

  ShellWithCompletion(const std::string& shell, std::vector<std::string> arguments,
                      std::vector<std::string> environment)
      : run_(std::move(arguments), {.rows = 25,
                                    .columns = 100,
                                    .environment = std::move(environment),
                                    .workingDirectory = home_.path(),
                                    .program = shell,
                                    .errorsOnTheTerminal = true}) {}

  ProgramRun& run() { return run_; }
  const TempDirectory& directory() const { return home_; }

  bool waitForPrompt() { return run_.waitForText(1, kPrompt, 10s); }

  // On a cleared screen, types `line` after the prompt, then the keys of `tabs`; waits
  // until the shell has answered with its listing and shown its prompt again.
  bool listCompletions(const std::string& line, std::string_view tabs) {
    run_.pressCtrl('u');
    run_.pressCtrl('l');
    if (!run_.waitUntil(
            [&] {
              return run_.rowText(1).starts_with(kPrompt) &&
                     run_.rowText(2).find_first_not_of(' ') == std::string::npos;
            },
            10s))
      return false;
    run_.type(line);
    run_.sendBytes(tabs);
    return run_.waitUntil([&] { return occurrences(run_.screenText(), kPrompt) == 2; }, 10s);
  }

  // What the shell listed, by the words that begin with `prefix`.
  std::set<std::string> listed(std::string_view prefix) const {
    return startingWith(listedWords(run_, kPrompt), prefix);
  }

 private:
  TempDirectory home_;
  ProgramRun run_;
};

// The path of the file `name` of `directory`, written with `text`.
fs::path writtenFile(const TempDirectory& directory, const std::string& name,
                     const std::string& text) {
  directory.write(name, text);
  return directory.path() / name;
}

// The lines of a bash init file that load the program's completion: an installation's by
// bash-completion itself, from the share/ it searches (XDG_DATA_DIRS) when the command is
// first completed, as on an installed system; the build tree's by sourcing it.
std::string bashCompletionLoading(const CompletionFiles& files) {
  const std::string library = "source " + std::string(kBashCompletionLibrary) + "\n";
  if (!files.installedShare.empty())
    return "export XDG_DATA_DIRS='" + files.installedShare.string() + "'\n" + library;
  return library + "source '" + files.bash.string() + "'\n";
}

// bash -i with bash-completion, on whose completion of the program the tests rely.
class BashSession {
 public:
  BashSession(const fs::path& program, const CompletionFiles& files)
      : shell_("/bin/bash",
               {"--noprofile", "--rcfile",
                writtenFile(init_, "bashrc",
                            "PS1='" + std::string(ShellWithCompletion::kPrompt) + "'\n" + "PATH='" +
                                program.parent_path().string() + "':$PATH\n" +
                                bashCompletionLoading(files)),
                "-i"},
               {}) {}

  ShellWithCompletion& shell() { return shell_; }

 private:
  TempDirectory init_;
  ShellWithCompletion shell_;
};

class CompletionE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(files_.bash))
      GTEST_SKIP() << "no completion files beside " << program_;
  }

  void requireBash() {
    if (!fs::exists(kBashCompletionLibrary))
      GTEST_SKIP() << "bash-completion is not installed (Debian package bash-completion)";
  }

  const fs::path program_ = programUnderTest();
  const CompletionFiles files_ = completionFiles(program_);
};

TEST_F(CompletionE2e, BashListsTheAmericanLeagueListsAfterListAndTwoTabs) {
  requireBash();
  const std::set<std::string> american = listNames(program_, "al-");
  ASSERT_TRUE(american.contains("al-mvp") && american.contains("al-era"))
      << "--list printed no AL lists";
  BashSession bash(program_, files_);
  ShellWithCompletion& shell = bash.shell();
  ASSERT_TRUE(shell.waitForPrompt()) << shell.run().screenText();
  ASSERT_TRUE(shell.listCompletions("quorvandellist --list al-", "\t\t"))
      << shell.run().screenText();
  EXPECT_EQ(shell.listed("al-"), american) << shell.run().screenText();
  EXPECT_TRUE(shell.listed("nl-").empty()) << shell.run().screenText();
}

TEST_F(CompletionE2e, BashCompletesAnOptionThenOffersTheValuesOfFormat) {
  requireBash();
  BashSession bash(program_, files_);
  ShellWithCompletion& shell = bash.shell();
  ASSERT_TRUE(shell.waitForPrompt()) << shell.run().screenText();
  shell.run().type("quorvandellist --form\t");
  ASSERT_TRUE(shell.run().waitForText(1, "quorvandellist --format ", 10s))
      << shell.run().screenText();
  ASSERT_TRUE(shell.listCompletions("quorvandellist --format t", "\t\t"))
      << shell.run().screenText();
  const std::set<std::string> words = shell.listed("");
  EXPECT_TRUE(words.contains("text") && words.contains("tsv")) << shell.run().screenText();
  EXPECT_TRUE(shell.listed("-").empty()) << "an option offered as a value of --format";
}

// The award codes, which the help spells out below its options rather than beside --award.
TEST_F(CompletionE2e, BashOffersTheAwardCodesOfHelpAfterAward) {
  requireBash();
  BashSession bash(program_, files_);
  ShellWithCompletion& shell = bash.shell();
  ASSERT_TRUE(shell.waitForPrompt()) << shell.run().screenText();
  ASSERT_TRUE(shell.listCompletions("quorvandellist --award ", "\t\t")) << shell.run().screenText();
  const std::set<std::string> words = shell.listed("");
  for (const char* award :
       {"mvp", "rookie", "cy-young", "ws-mvp", "strikeouts", "gold-glove", "stolen-bases"})
    EXPECT_TRUE(words.contains(award)) << award << "\n" << shell.run().screenText();
  EXPECT_TRUE(shell.listed("-").empty()) << "an option offered as a value of --award";
}

TEST_F(CompletionE2e, BashOffersTheOptionsOfHelpAndOnlyDirectoriesAfterDataDir) {
  requireBash();
  BashSession bash(program_, files_);
  ShellWithCompletion& shell = bash.shell();
  fs::create_directory(shell.directory().path() / "tables");
  fs::create_directory(shell.directory().path() / "teams");
  shell.directory().write("tally.txt", "x\n");
  ASSERT_TRUE(shell.waitForPrompt()) << shell.run().screenText();
  ASSERT_TRUE(shell.listCompletions("quorvandellist --", "\t\t")) << shell.run().screenText();
  const std::set<std::string> options = shell.listed("--");
  for (const char* option :
       {"--data-dir", "--list", "--search", "--player", "--format", "--help", "--version"})
    EXPECT_TRUE(options.contains(option)) << option << "\n" << shell.run().screenText();
  ASSERT_TRUE(shell.listCompletions("quorvandellist --data-dir t", "\t\t"))
      << shell.run().screenText();
  const std::set<std::string> words = shell.listed("");
  EXPECT_TRUE(words.contains("tables/") && words.contains("teams/")) << shell.run().screenText();
  EXPECT_FALSE(words.contains("tally.txt")) << shell.run().screenText();
}

TEST_F(CompletionE2e, ZshListsTheAmericanLeagueListsAfterListAndATab) {
  const std::string zsh = commandPath("zsh");
  if (zsh.empty())
    GTEST_SKIP() << "zsh is not installed";
  const std::set<std::string> american = listNames(program_, "al-");
  TempDirectory dot;
  dot.write(".zshrc", "PS1='" + std::string(ShellWithCompletion::kPrompt) + "'\n" + "path=('" +
                          program_.parent_path().string() + "' $path)\n" + "fpath=('" +
                          files_.zshDirectory.string() + "' $fpath)\n" +
                          "autoload -U compinit && compinit -u -D\n");
  ShellWithCompletion shell(zsh, {"-i"}, {"ZDOTDIR=" + dot.path().string()});
  ASSERT_TRUE(shell.waitForPrompt()) << shell.run().screenText();
  shell.run().type("quorvandellist --list al-\t");
  ASSERT_TRUE(
      shell.run().waitUntil([&] { return shell.listed("al-").size() == american.size(); }, 10s))
      << shell.run().screenText();
  EXPECT_EQ(shell.listed("al-"), american) << shell.run().screenText();
  EXPECT_TRUE(shell.listed("nl-").empty()) << shell.run().screenText();
}

TEST_F(CompletionE2e, FishCompletesTheAmericanLeagueListsAfterList) {
  const std::string fish = commandPath("fish");
  if (fish.empty())
    GTEST_SKIP() << "fish is not installed";
  const std::set<std::string> american = listNames(program_, "al-");
  const std::string script = "set PATH '" + program_.parent_path().string() + "' $PATH; source '" +
                             files_.fish.string() + "'; complete -C'quorvandellist --list al-'";
  ProgramRun run({"--no-config", "-c", script}, {.program = fish, .errorsOnTheTerminal = true});
  ASSERT_EQ(run.waitForExit(10s), 0) << run.output();
  std::set<std::string> offered;
  std::istringstream lines(run.output());
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      offered.insert(line);
  }
  EXPECT_EQ(offered, american) << run.output();
}

}  // namespace
}  // namespace qv::testing
