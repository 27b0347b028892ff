// The twenty award lists printed from the bundled data hold exactly the entries that their
// screens page through, as the program's own loader reads them for the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "screen/cp437.h"
#include "viewers/award_list_viewer.h"
#include "viewers/list_catalogue.h"

namespace qv {
namespace {

const DataDirectory kBundled{QUORVANDELLIST_BUNDLED_DATA_DIR};

std::vector<std::vector<std::string>> tsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    rows.emplace_back();
    std::istringstream values(line + "\t");
    for (std::string value; std::getline(values, value, '\t');) rows.back().push_back(value);
  }
  return rows;
}

template <std::size_t N>
std::string shown(const FixedText<N>& field) {
  const std::string_view text = fixedView(field);
  return cp437ToUtf8(text.substr(0, text.find_last_not_of(' ') + 1));
}

TEST(PrintedBundledLists, EachListHoldsTheEntriesItsScreenPagesThrough) {
  int lists = 0;
  for (const PrintedListEntry& printable : printedListTable()) {
    if (printable.source != ListSource::AwardList)
      continue;
    ++lists;
    SCOPED_TRACE(std::string(printable.name));
    const AwardListView view = listViewOf(catalogueEntry(printable.catalogue));
    const auto screen = std::make_unique<AwardList>();
    loadListOfView(kBundled, view, *screen);
    ASSERT_GT(screen->count, 0);

    const auto rows = tsvRows(printedList(kBundled, printable.name, OutputFormat::Tsv).value());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(screen->count) + 1);  // and the header
    const std::vector<std::string> header = rows.front();
    ASSERT_EQ(std::vector<std::string>(header.begin(), header.begin() + 3),
              (std::vector<std::string>{"year", "first_name", "last_name"}));
    for (int k = 1; k <= screen->count; ++k) {
      const AwardRow& entry = screen->rows[k];
      const auto& printed = rows[static_cast<std::size_t>(k)];
      ASSERT_EQ(printed.size(), header.size()) << "entry " << k;
      EXPECT_EQ(printed[0], shown(entry.year)) << "entry " << k;
      EXPECT_EQ(printed[1], shown(entry.firstName)) << "entry " << k;
      EXPECT_EQ(printed[2], shown(entry.lastName)) << "entry " << k;
    }
    // The text: the title, the column heads, one line per entry.
    const std::string text = printedList(kBundled, printable.name, OutputFormat::Text).value();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), screen->count + 2);
  }
  EXPECT_EQ(lists, 20);
}

}  // namespace
}  // namespace qv
