// Where the benchmarks find the data files that the build bundles.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/data_directory.h"
#include "data/data_files.h"

namespace qv::bench {

// The bundled data directory of this build; skips the benchmark when it has not been built.
inline bool bundledData(benchmark::State& state, DataDirectory& directory) {
  directory.path = QUORVANDELLIST_BUNDLED_DATA;
  if (std::filesystem::exists(resolveDataFile(directory, data_file::kNameYearIndex.opened)))
    return true;
  state.SkipWithError("the bundled data has not been built");
  return false;
}

}  // namespace qv::bench
