// What a test asks of a data failure: which file it names.
#pragma once

#include <functional>
#include <string>

#include "data/data_file_failure.h"

namespace qv::testing {

// The file named by the DataFileFailure that `action` throws, or "(no failure)".
inline std::string failedFileOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataFileFailure& failure) {
    return failure.fileName;
  }
  return "(no failure)";
}

}  // namespace qv::testing
