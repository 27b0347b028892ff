// The manual page and the help text name every printed list of the table, and no other, and
// every output format and award code of theirs; the README every column the lists print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/award_kinds.h"
#include "printing/output_format.h"
#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "printing/printing_fixture.h"
#include "shell/command_line.h"

namespace qv {
namespace {

std::string inRoff(std::string_view text) {
  std::string roff;
  for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

std::string manualPage() {
  std::ifstream in(QUORVANDELLIST_MAN_PAGE);
  std::stringstream page;
  page << in.rdbuf();
  return page.str();
}

TEST(PrintedListDocs, TheManualPageListsEveryListWithItsTitleInTheTablesOrder) {
  const std::string text = manualPage();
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

// The formats in the usage lines and under --format, and every award code after --award, in
// the tables' order; nothing of them written by hand.
TEST(PrintedListDocs, TheHelpAndTheManualPageNameEveryFormatAndAwardCode) {
  const std::string help = usageText();
  const std::string page = manualPage();
  std::string alternatives, synopsis, roffFormats;
  for (const OutputFormatEntry& format : outputFormats()) {
    alternatives += (alternatives.empty() ? "" : "|") + std::string(format.name);
    synopsis += (synopsis.empty() ? "" : " | ") + std::string(format.name);
    roffFormats += (roffFormats.empty() ? "" : "|") + ("\\fB" + std::string(format.name) + "\\fR");
  }
  EXPECT_NE(help.find("[--format " + alternatives + "]"), std::string::npos) << help;
  EXPECT_NE(page.find("\n.BR " + synopsis + " ]\n"), std::string::npos);
  EXPECT_NE(page.find(".BR \\-\\-format \" " + roffFormats + "\""), std::string::npos);
  std::size_t inHelp = help.find("AWARD is one of");
  std::size_t inPage = page.find(".BI \\-\\-award \" AWARD\"");
  ASSERT_NE(inHelp, std::string::npos);
  ASSERT_NE(inPage, std::string::npos);
  for (const AwardKind& kind : awardKinds()) {
    SCOPED_TRACE(std::string(kind.code));
    inHelp = help.find(" " + std::string(kind.code), inHelp);
    EXPECT_NE(inHelp, std::string::npos);
    const std::string code = inRoff(kind.code);
    inPage = std::min(page.find("\n.BR " + code + " ,\n", inPage),
                      page.find("\n.B " + code + "\n", inPage));
    EXPECT_NE(inPage, std::string::npos);
  }
}

// The README's paragraph of the machine formats' columns names every column a list or the
// search prints (but the award kinds' figure columns, of which it names examples), and
// names no other.
TEST(PrintedListDocs, TheReadmeNamesTheColumnsTheListsPrint) {
  std::ifstream in(std::string(QUORVANDELLIST_GOLDEN_DIR) + "/../../README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string text = readme.str();
  const std::size_t start = text.find("The machine formats share their column names");
  ASSERT_NE(start, std::string::npos);
  const std::string paragraph = text.substr(start, text.find("\n\n", start) - start);
  std::set<std::string> named;
  for (std::size_t at = paragraph.find('`'); at != std::string::npos;
       at = paragraph.find('`', at + 1)) {
    const std::size_t end = paragraph.find('`', at + 1);
    const std::string word = paragraph.substr(at + 1, end - at - 1);
    at = end;
    if (!word.empty() && word != "null" &&
        std::all_of(word.begin(), word.end(), [](char c) { return std::islower(c) || c == '_'; }))
      named.insert(word);
  }
  const testing::PrintingData data;
  std::set<std::string> printed;
  const auto headerOf = [&](const PrintJob& job) {
    const std::string tsv = runPrintJob(data.data(), job).output;
    std::istringstream header(tsv.substr(0, tsv.find('\n')));
    for (std::string column; std::getline(header, column, '\t');) printed.insert(column);
  };
  for (const PrintedListEntry& list : printedListTable()) {
    PrintJob job;
    job.list = &list;
    job.format = OutputFormat::Tsv;
    headerOf(job);
  }
  PrintJob all;
  all.search.all = true;
  all.format = OutputFormat::Tsv;
  headerOf(all);
  for (const std::string& column : printed) {
    const bool figure = std::any_of(awardKinds().begin(), awardKinds().end(),
                                    [&](const AwardKind& kind) { return kind.figure == column; });
    EXPECT_TRUE(named.contains(column) || figure) << column << " is printed, not in the README";
  }
  for (const std::string& column : named)
    EXPECT_TRUE(printed.contains(column)) << column << " is in the README, printed by no list";
}

}  // namespace
}  // namespace qv
