// The command line: data directory, help, version and refused arguments.
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string_view> arguments;
  Action action;
  std::filesystem::path dataDirectory;
};

TEST(CommandLine, ReadsEveryForm) {
  const std::vector<Case> cases = {
      {{}, Action::Run, "."},
      {{"--data-dir", "some/dir"}, Action::Run, "some/dir"},
      {{"--data-dir=other"}, Action::Run, "other"},
      {{"--data-dir", "a", "--data-dir", "b"}, Action::Run, "b"},
      {{"--help"}, Action::ShowHelp, "."},
      {{"-h"}, Action::ShowHelp, "."},
      {{"--data-dir", "x", "--version"}, Action::ShowVersion, "x"},
      {{"--data-dir"}, Action::Refuse, "."},
      {{"--data-dir="}, Action::Refuse, "."},
      {{"--colour"}, Action::Refuse, "."},
      {{"extra"}, Action::Refuse, "."},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    std::string joined;
    for (auto a : c.arguments) joined += std::string(a) + " ";
    EXPECT_EQ(line.action, c.action) << joined;
    if (c.action != Action::Refuse) {
      EXPECT_EQ(line.dataDirectory, c.dataDirectory) << joined;
    }
    EXPECT_EQ(line.complaint.empty(), c.action != Action::Refuse) << joined;
  }
}

TEST(CommandLine, NamesTheRefusedArgument) {
  EXPECT_NE(parseCommandLine({"--bogus"}).complaint.find("--bogus"), std::string::npos);
}

}  // namespace
}  // namespace qv
