// What the fuzz targets do when a property of a loader does not hold: stop as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace qv::fuzzing {

inline void require(bool holds, const char* property) {
  if (holds)
    return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace qv::fuzzing
