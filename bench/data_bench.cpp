// Loading times of the name/year index (2000 entries) and a full award list (300 rows).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/award_file.h"
#include "data/name_year_index.h"
#include "support/award_records.h"

namespace qv {
namespace {

// A data directory of its own under the system's temporary directory, removed afterwards.
class BenchDirectory {
 public:
  explicit BenchDirectory(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("qv-bench-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  DataDirectory data() const { return DataDirectory{path_}; }

 private:
  std::filesystem::path path_;
};

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void loadIndexOfTwoThousandEntries(benchmark::State& state) {
  BenchDirectory directory("index");
  std::string file;
  for (int k = 0; k < kIndexCapacity; ++k) {
    file +=
        std::to_string(1901 + k % 60) + ",\"" + padded("PLAYER" + std::to_string(k), 12) + "\"\r\n";
  }
  directory.write("ball.IDX", file);
  auto index = std::make_unique<NameYearIndex>();
  for (auto _ : state) {
    loadNameYearIndex(directory.data(), *index);
    benchmark::DoNotOptimize(index->entryCount);
  }
  state.counters["entries"] = index->entryCount;
}
BENCHMARK(loadIndexOfTwoThousandEntries)->Unit(benchmark::kMicrosecond);

void loadAwardListOfThreeHundredRecords(benchmark::State& state) {
  BenchDirectory directory("awards");
  std::string file;
  for (int k = 0; k < kAwardListCapacity; ++k) {
    file += testing::awardRecord(std::to_string(1901 + k % 60), "PLAYER" + std::to_string(k),
                                 "FIRST", k % 2 ? 'A' : 'N', "TEAM", 'M', ".300");
  }
  directory.write("X004.DAT", file);
  auto list = std::make_unique<AwardList>();
  for (auto _ : state) {
    loadAwardList(directory.data(), "X004.DAT", FilterField::League, 'A', "N", *list);
    benchmark::DoNotOptimize(list->count);
  }
  state.counters["rows"] = list->count;
}
BENCHMARK(loadAwardListOfThreeHundredRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
