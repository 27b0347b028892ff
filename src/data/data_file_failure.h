// The one way a failure travels: thrown wherever a data file or the console fails, caught
// at the top of the program, which shows the data-file failure screen and ends.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

struct DataFileFailure : std::runtime_error {
  // `file` as the program opens it ("X003.DAT"); `problem` says what went wrong with it.
  DataFileFailure(std::string_view file, const std::string& problem)
      : std::runtime_error(file.empty() ? problem : std::string(file) + ": " + problem),
        fileName(file) {}

  std::string fileName;  // the data file that failed; empty when the bytes came from no file
};

}  // namespace qv
