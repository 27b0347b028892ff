// Loading each of the sixteen bundled data files the way the program loads it: the award
// files through the filtered loader (the master file record by record, as the search reads
// it), the index, the World Series results, the leaders text and the perfect games table.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bundled_data.h"
#include "data/award_file.h"
#include "data/data_files.h"
#include "data/name_year_index.h"
#include "session/leader_lines.h"
#include "viewers/all_time_leaders.h"
#include "viewers/world_series_results.h"

namespace qv::bench {
namespace {

using enum FilterField;

void loadBundledAwardFile(benchmark::State& state, DataFileName file, FilterField field,
                          char letter) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  auto list = std::make_unique<AwardList>();
  for (auto _ : state) {
    loadAwardList(data, file.opened, field, letter, "", *list);
    benchmark::DoNotOptimize(list->count);
  }
  state.counters["rows"] = list->count;
}
BENCHMARK_CAPTURE(loadBundledAwardFile, X001, data_file::kHomeRunLeaders, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X002, data_file::kCyYoungAward, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X003, data_file::kBattingChampions, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X004, data_file::kMostValuablePlayers, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X005, data_file::kRbiLeaders, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, x006, data_file::kCareerHomeRunLeaders, League, ' ');
BENCHMARK_CAPTURE(loadBundledAwardFile, X007, data_file::kHallOfFame, League, ' ');
BENCHMARK_CAPTURE(loadBundledAwardFile, X010, data_file::kRookiesOfTheYear, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X012, data_file::kWorldSeriesMvps, League, 'A');
BENCHMARK_CAPTURE(loadBundledAwardFile, X014, data_file::kEraLeaders, League, 'N');
BENCHMARK_CAPTURE(loadBundledAwardFile, X015, data_file::kMajorLeagueLeaders, AwardCode, 'H');

void readBundledMasterFileRecordByRecord(benchmark::State& state) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  auto index = std::make_unique<NameYearIndex>();
  loadNameYearIndex(data, *index);
  AwardFile master = openAwardFile(data, data_file::kMasterAwards.opened);
  for (auto _ : state) {
    for (int k = 1; k <= index->entryCount; ++k) {
      benchmark::DoNotOptimize(readAwardRecord(master, k));
    }
  }
  state.counters["records"] = index->entryCount;
}
BENCHMARK(readBundledMasterFileRecordByRecord)->Unit(benchmark::kMicrosecond);

void loadBundledIndex(benchmark::State& state) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  auto index = std::make_unique<NameYearIndex>();
  for (auto _ : state) {
    loadNameYearIndex(data, *index);
    benchmark::DoNotOptimize(index->entryCount);
  }
  state.counters["entries"] = index->entryCount;
}
BENCHMARK(loadBundledIndex)->Unit(benchmark::kMicrosecond);

void loadBundledWorldSeriesResults(benchmark::State& state) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  auto list = std::make_unique<AwardList>();
  for (auto _ : state) {
    loadWorldSeriesResults(data, *list);
    benchmark::DoNotOptimize(list->count);
  }
  state.counters["entries"] = list->count;
}
BENCHMARK(loadBundledWorldSeriesResults)->Unit(benchmark::kMicrosecond);

void loadBundledLeaderLines(benchmark::State& state) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  auto leaders = std::make_unique<LeaderLines>();
  for (auto _ : state) {
    loadLeaderLines(data, *leaders);
    benchmark::DoNotOptimize(leaders->count);
  }
  state.counters["lines"] = leaders->count;
}
BENCHMARK(loadBundledLeaderLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv::bench
