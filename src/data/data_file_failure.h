// The one way a failure travels: thrown wherever a data file or the console fails, caught
// at the top of the program, which shows the data-file failure screen and ends.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

struct DataFileFailure : std::runtime_error {
  explicit DataFileFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qv
