// The manual page and the help text name every printed list of the table, and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "printing/printed_list_table.h"
#include "shell/command_line.h"

namespace qv {
namespace {

std::string inRoff(std::string_view text) {
  std::string roff;
  for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

TEST(PrintedListDocs, TheManualPageListsEveryListWithItsTitleInTheTablesOrder) {
  std::ifstream in(QUORVANDELLIST_MAN_PAGE);
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();
  const std::size_t start = text.find("\n.SH \"PRINTED LISTS\"\n");
  ASSERT_NE(start, std::string::npos);
  const std::string section = text.substr(start, text.find("\n.SH ", start + 1) - start);
  std::string expected;
  for (const PrintedListEntry& list : printedListTable())
    expected += ".TP\n.B " + inRoff(list.name) + "\n" + printedListTitle(list) + "\n";
  EXPECT_TRUE((section + "\n").ends_with("\n" + expected)) << section;
}

TEST(PrintedListDocs, TheHelpNamesEveryListInTheTablesOrder) {
  const std::string help = usageText();
  const std::size_t start = help.find("The lists (");
  ASSERT_NE(start, std::string::npos);
  const std::size_t first = help.find('\n', start) + 1;
  std::istringstream names(help.substr(first, help.find("\n\n", first) - first));
  std::vector<std::string> shown;
  for (std::string name; names >> name;) shown.push_back(name);
  std::vector<std::string> expected;
  for (const PrintedListEntry& list : printedListTable()) expected.emplace_back(list.name);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace qv
