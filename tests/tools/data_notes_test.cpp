// The data's notes installed beside the README, made from the tables of data/: written for
// a reader of an installed copy, with the convention and every hand-kept row.
#include "make_data_files/data_notes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/table_io.h"

namespace qv::tools {
namespace {

const std::filesystem::path kTables = QUORVANDELLIST_DATA_TABLES_DIR;

TEST(DataNotes, HoldTheConventionAndEveryHandKeptRowWithItsSource) {
  const std::string notes = dataNotes(kTables);
  EXPECT_NE(notes.find("## The convention\n\nOne convention, to the figure: the record books of "
                       "1960"),
            std::string::npos);
  EXPECT_NE(notes.find("Baseball Databank / Lahman Baseball Database, CC BY-SA 3.0"),
            std::string::npos);
  EXPECT_NE(notes.find("| Perfect games | 1880-1959 |"), std::string::npos);
  EXPECT_EQ(notes.find('@'), std::string::npos) << "a placeholder left in";
  // Nothing a reader of an installed copy cannot open.
  for (const std::string path : {"data/hand", "build/", "hand/"})
    EXPECT_EQ(notes.find(path), std::string::npos) << path;
  int rows = 0;
  for (const auto& table : std::filesystem::directory_iterator(kTables / "hand")) {
    const Table hand = readTsv(table.path());
    for (const auto& row : hand.rows) {
      const std::string& source = row[hand.column("source")];
      EXPECT_NE(notes.find(" (source: " + source + ").\n"), std::string::npos)
          << table.path().filename() << ": " << source;
      ++rows;
    }
  }
  EXPECT_GT(rows, 20);
  EXPECT_NE(notes.find("player Ty Cobb (cobbty01), official figure 4191"), std::string::npos);
  EXPECT_NE(notes.find("player Ernie Shore (shoreer01)"), std::string::npos);
  // The record of what the record books of 1960 restore, and of what stays unconfirmed.
  for (const std::string text :
       {"### Figures restored to the record books of 1960",
        "| Hack Wilson, NL runs batted in, 1930 | 191 | 190 |",
        "| Babe Ruth, career runs batted in | 2,217 | 2,209 |",
        "| Babe Ruth, AL slugging average, 1920 | .849 (388 total bases in 457 "
        "at-bats) | .847 (in 458) |",
        "### The rate categories' qualifying rules", "### Career totals and their seasons",
        "### Unconfirmed"})
    EXPECT_NE(notes.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace qv::tools
