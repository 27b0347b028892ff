// The honours file made from the tables the import derives from the tiny extract: the whole
// file as expected, and the faults the generator refuses.
#include "make_data_files/honours_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "import_databank/databank_import.h"
#include "tools/tool_fixtures.h"

namespace qv::tools {
namespace {

// The tables of data/ as the import derives them from the fixture, hand-kept ones included.
struct ImportedTables : ImportDirectory {
  ImportedTables() { importDatabank(kToolFixtures / "databank", path()); }
};

TEST(HonoursFile, IsMadeFromTheTablesOfASmallExtract) {
  const ImportedTables tables;
  const auto made = tables.path() / "honours.tsv";
  writeHonoursFile(tables.path(), made);
  EXPECT_EQ(contentsOf(made), contentsOf(kToolFixtures / "honours.tsv"));
}

TEST(HonoursFile, RefusesTablesItCannotMakeAFaithfulFileOf) {
  struct Fault {
    std::string what;
    std::string table;
    std::string appended;  // to the table's rows
    std::string error;
  };
  const Fault faults[] = {
      {"two players under one award record", "most_valuable_players.tsv",
       "1950\tAble\tAl\tA\tYankees\tM\t\tablea02\n",
       "honours.tsv: two players under one award record: M 1950 Able, ablea01 and ablea02"},
      {"a name wider than its field", "league_leaders.tsv",
       "wins\t1960\tNash\tNed Nathaniel\tN\tDodgers\t18\tnashne01\n",
       "honours.tsv: \"Ned Nathaniel\" of league_leaders.tsv is wider than 10"},
      {"a player the players table does not name", "league_leaders.tsv",
       "strikeouts\t1960\tOwen\tOz\tN\tDodgers\t150\towenoz01\n",
       "honours.tsv: players.tsv does not name owenoz01"},
      // A row's club is found by its season and nickname, for --team.
      {"a club that no club of its season is", "most_valuable_players.tsv",
       "1949\tAble\tAl\tA\tYankees\tM\t\tablea01\n",
       "honours.tsv: most_valuable_players.tsv names the Yankees of 1949, no club of that season"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const ImportedTables tables;
    std::ofstream(tables.path() / fault.table, std::ios::app) << fault.appended;
    std::string error;
    try {
      writeHonoursFile(tables.path(), tables.path() / "honours.tsv");
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, fault.error);
  }
}

}  // namespace
}  // namespace qv::tools
