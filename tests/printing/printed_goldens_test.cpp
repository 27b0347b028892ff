// The printed lists and search on the small sample data, whole, as text and as
// tab-separated values, compared with the files under tests/golden/printing.
#include <gtest/gtest.h>

#include <string>

#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "printing/printing_fixture.h"
#include "support/golden.h"
#include "support/sample_data.h"

namespace qv {
namespace {

struct GoldenCase {
  const char* golden;  // file name under tests/golden/printing, without its extension
  const char* list;    // the list printed, or nullptr for the search
  const char* query;
};

const GoldenCase kGoldenCases[] = {
    {"al-batting", "al-batting", nullptr},      // the Standard layout
    {"ws-mvp", "ws-mvp", nullptr},              // the World Series MVP layout
    {"world-series", "world-series", nullptr},  // winner, loser and the games
    {"leaders", "leaders", nullptr},            // ready-made lines
    {"perfect-games", "perfect-games", nullptr},
    {"search-name", nullptr, "ruth"},  // a last-name prefix, typed in small letters
    {"search-year", nullptr, "1941"},
    {"search-players", nullptr, "williams"},  // three players, grouped in the text
    {"al-wins", "al-wins", nullptr},          // a list of the honours file
    {"pennant-winners", "pennant-winners", nullptr},
    {"teams", "teams", nullptr},  // the clubs by their seasons, with their franchises
};

TEST(PrintedGoldens, ListsAndSearchesInEveryFormat) {
  const testing::PrintingData data;
  for (const GoldenCase& c : kGoldenCases) {
    for (const auto& [format, extension] :
         {std::pair{OutputFormat::Text, ".txt"}, std::pair{OutputFormat::Tsv, ".tsv"},
          std::pair{OutputFormat::Csv, ".csv"}, std::pair{OutputFormat::Json, ".json"}}) {
      SCOPED_TRACE(std::string(c.golden) + extension);
      const std::optional<std::string> printed = c.list
                                                     ? printedList(data.data(), c.list, format)
                                                     : printedSearch(data.data(), c.query, format);
      ASSERT_TRUE(printed.has_value());
      testing::expectGoldenText(*printed, std::string("printing/") + c.golden + extension);
    }
  }
}

TEST(PrintedGoldens, TheNamesOfTheLists) {
  testing::expectGoldenText(printedListNames(), "printing/names.txt");
}

}  // namespace
}  // namespace qv
