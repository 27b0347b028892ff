// What the data-file writers throw: a value that the file format cannot hold, or a file
// that cannot be written. Build-time only; the program never writes data.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

struct DataWritingError : std::runtime_error {
  explicit DataWritingError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qv
