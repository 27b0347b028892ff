// The manual page against the program: every option of the parser's table, every exit
// status, and the order in which the data is looked for, as --help says them too.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/command_line.h"
#include "shell/exit_status.h"

namespace qv {
namespace {

std::string manualPage() {
  std::ifstream in(QUORVANDELLIST_MAN_PAGE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of section `name`, from its .SH line to the next.
std::string section(const std::string& page, const std::string& name) {
  const std::size_t start = page.find("\n.SH " + name + "\n");
  if (start == std::string::npos)
    return "";
  const std::size_t end = page.find("\n.SH ", start + 1);
  return page.substr(start, end - start);
}

// How roff spells an option: every '-' as "\-".
std::string inRoff(std::string_view text) {
  std::string roff;
  for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// Whether `text` holds the number `n` with no digit beside it.
bool holdsNumber(const std::string& text, int n) {
  const std::string digits = std::to_string(n);
  for (std::size_t at = text.find(digits); at != std::string::npos;
       at = text.find(digits, at + 1)) {
    const std::size_t after = at + digits.size();
    if ((at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) &&
        (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))))
      return true;
  }
  return false;
}

TEST(ManualPage, DocumentsEveryOptionOfTheParser) {
  const std::string options = section(manualPage(), "OPTIONS");
  ASSERT_FALSE(options.empty()) << QUORVANDELLIST_MAN_PAGE;
  for (const CommandLineOption& option : commandLineOptions())
    EXPECT_NE(options.find(inRoff(option.name)), std::string::npos) << option.name;
}

TEST(ManualPage, ListsEveryExitStatusAsTheHelpDoes) {
  const std::string statuses = section(manualPage(), "\"EXIT STATUS\"");
  ASSERT_FALSE(statuses.empty());
  const std::string help = usageText().substr(usageText().find("Exit status:"));
  for (const int status : {kExitQuit, kExitFailure, kExitUsage, kExitSoftware, 128 + SIGHUP,
                           128 + SIGINT, 128 + SIGTERM}) {
    EXPECT_NE(statuses.find("\n.B " + std::to_string(status) + "\n"), std::string::npos) << status;
    EXPECT_TRUE(holdsNumber(help, status)) << status;
  }
}

TEST(ManualPage, GivesTheOrderOfTheDataLookupAsTheHelpDoes) {
  struct Place {
    std::string inHelp;
    std::string inManual;
  };
  const Place places[] = {
      {"--data-dir", inRoff("--data-dir")},
      {"current directory", "current directory"},
      {"share/quorvandellist", "share/quorvandellist"},
      {"build tree", "build directory"},
  };
  const std::string help = usageText();
  const std::string files = section(manualPage(), "FILES");
  const std::size_t helpStart = help.find("Without --data-dir");
  ASSERT_NE(helpStart, std::string::npos);
  std::size_t inHelp = helpStart - 1;
  std::size_t inManual = files.find("in this order");
  ASSERT_NE(inManual, std::string::npos);
  for (const Place& place : places) {
    inHelp = help.find(place.inHelp, inHelp + 1);
    inManual = files.find(place.inManual, inManual + 1);
    EXPECT_NE(inHelp, std::string::npos) << place.inHelp << " in --help, in its place";
    EXPECT_NE(inManual, std::string::npos) << place.inManual << " in the manual, in its place";
  }
}

}  // namespace
}  // namespace qv
