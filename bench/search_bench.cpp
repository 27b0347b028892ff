// The player search over a full index of 2000 entries that all match: the matching alone,
// and the whole scan with every result line drawn into the grid and every pause answered.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "screen/screen_layout.h"
#include "search/index_scan.h"
#include "session/session.h"
#include "support/award_records.h"

namespace qv {
namespace {

constexpr const char* kQuery = "SMITH";

// A terminal that shows nothing and always has a key ready, so every pause goes on at once.
class ContinuingTerminal : public Terminal {
 public:
  void present(const CellGrid&, CursorPosition) override {}
  bool waitForKey(std::chrono::milliseconds) override { return true; }
  std::string takeKey() override { return " "; }
  void tone(double, double) override {}
  void bell() override {}
};

void fillIndex(NameYearIndex& index) {
  index.entryCount = kIndexCapacity;
  for (int k = 1; k <= kIndexCapacity; ++k) {
    assignFixed(index.entries[k].year, std::to_string(1901 + k % 60));
    assignFixed(index.entries[k].lastName, "SMITH");
  }
}

// A master award file with one record per index entry, in an anonymous temporary file.
AwardFile masterFileOfTwoThousandRecords() {
  AwardFile file(std::tmpfile());
  for (int k = 1; k <= kIndexCapacity; ++k) {
    const std::string record = testing::awardRecord(std::to_string(1901 + k % 60), "SMITH", "JOHN",
                                                    'A', "YANKEES", 'M', ".300");
    std::fwrite(record.data(), 1, kAwardRecordLength, file.handle());
  }
  std::fflush(file.handle());
  return file;
}

void matchTwoThousandEntries(benchmark::State& state) {
  auto index = std::make_unique<NameYearIndex>();
  fillIndex(*index);
  int matches = 0;
  for (auto _ : state) {
    matches = 0;
    for (int k = 1; k <= index->entryCount; ++k) {
      if (entryMatches(index->entries[k], kQuery, QueryKind::Name))
        ++matches;
    }
    benchmark::DoNotOptimize(matches);
  }
  state.counters["matches"] = matches;
}
BENCHMARK(matchTwoThousandEntries)->Unit(benchmark::kMicrosecond);

void scanAndDrawTwoThousandEntries(benchmark::State& state) {
  ContinuingTerminal terminal;
  TextConsole console(terminal);
  console.setTextMode();
  auto session = std::make_unique<Session>(console, DataDirectory{});
  fillIndex(session->index);
  AwardFile masterFile = masterFileOfTwoThousandRecords();
  for (auto _ : state) {
    session->search = SearchState{kQuery, QueryKind::Name};
    console.setScrollArea(kListTopRow, kListBottomRow);
    scanIndex(*session, masterFile);
    benchmark::DoNotOptimize(console.grid());
  }
  state.counters["lines"] = session->search.matchCount;
}
BENCHMARK(scanAndDrawTwoThousandEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
