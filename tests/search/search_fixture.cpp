// The search test fixtures and the helpers that read result lines off the screen.
#include "search/search_fixture.h"

#include <string_view>

#include "data/award_file.h"
#include "screen/screen_layout.h"
#include "data/data_files.h"
#include "search/index_scan.h"
#include "search/query_kind.h"
#include "search/results_screen.h"
#include "support/award_records.h"
#include "support/screen_dump.h"

namespace qv::testing {

namespace {
// The one-letter code of a text; an empty text is a blank code.
char codeOf(const std::string& text) {
  return text.empty() ? ' ' : text.front();
}

std::string recordBytes(const MasterAward& award) {
  return awardRecord(award.year, award.lastName, award.firstName, codeOf(award.league), award.team,
                     codeOf(award.award), award.statistic);
}

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

void installMasterAwards(TestSession& t, const std::vector<MasterAward>& awards) {
  std::string bytes;
  for (const MasterAward& award : awards) {
    bytes += recordBytes(award);
    addIndexEntry(t, award.year, award.lastName);
  }
  t.directory.write(std::string(data_file::kMasterAwards.opened), bytes);
}

void addIndexEntry(TestSession& t, const std::string& year, const std::string& lastName) {
  NameYearIndex& index = t.session.index;
  IndexEntry& entry = index.entries[++index.entryCount];
  assignFixed(entry.year, year);
  assignFixed(entry.lastName, lastName);
}

std::vector<MasterAward> numberedAwards(int count, const std::string& year) {
  std::vector<MasterAward> awards;
  for (int n = 1; n <= count; ++n) {
    awards.push_back({year, "SMITH", "JOHN", "A", "YANKEES", "M", std::to_string(n)});
  }
  return awards;
}

std::vector<int> shownEntryNumbers(const CellGrid& grid, int lines) {
  std::vector<int> numbers;
  for (int row = kListTopRow; row < kListTopRow + lines; ++row) {
    const std::string statistic = trimmed(screenText(grid, row, 70, 5));
    numbers.push_back(statistic.empty() ? 0 : std::stoi(statistic));
  }
  return numbers;
}

void runScan(TestSession& t, const std::string& query) {
  SearchState& search = t.session.search;
  search = SearchState{query, classifyQuery(query)};
  drawResultsScreen(t.session);
  t.console.setScrollArea(kListTopRow, kListBottomRow);
  AwardFile masterFile = openAwardFile(t.session.data, data_file::kMasterAwards.opened);
  scanIndex(t.session, masterFile);
}

}  // namespace qv::testing
