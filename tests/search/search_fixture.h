// Master award files and name/year indexes made up for the search tests.
#pragma once

#include <string>
#include <vector>

#include "support/test_session.h"

namespace qv::testing {

// One award of "X009.dat"; every field is blank-filled or cut to its width.
struct MasterAward {
  std::string year;
  std::string lastName;
  std::string firstName;
  std::string league;
  std::string team;
  std::string award;
  std::string statistic;
};

// Writes the awards as "X009.dat" and fills the index with one entry per award (its year
// and last name), in the same order.
void installMasterAwards(TestSession& t, const std::vector<MasterAward>& awards);

// Adds an index entry behind the others, with no record of its own in "X009.dat".
void addIndexEntry(TestSession& t, const std::string& year, const std::string& lastName);

// `count` awards of one year, told apart by the entry number in their statistic column.
std::vector<MasterAward> numberedAwards(int count, const std::string& year = "1950");

// The entry numbers shown in the statistic column of rows 5 to 4 + lines, in order; a row
// of blank cells gives 0.
std::vector<int> shownEntryNumbers(const CellGrid& grid, int lines);

// Runs the scan as the driver does, over the results screen of the query.
void runScan(TestSession& t, const std::string& query);

}  // namespace qv::testing
