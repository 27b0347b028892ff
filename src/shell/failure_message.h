// The line that follows the data-file failure screen on standard error.
#pragma once

#include <string>

#include "data/data_file_failure.h"
#include "shell/data_lookup.h"

namespace qv {

// Names the file that failed and why, the directory the data was read from (every place
// looked in, when none held the data), the current directory when it was passed over and
// why, and --data-dir; no line end.
std::string dataFailureMessage(const DataFileFailure& failure, const FoundDataDirectory& data);

}  // namespace qv
