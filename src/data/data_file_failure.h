// The one way a failure travels: thrown wherever a data file or the console fails, caught
// at the top of the program, which shows the data-file failure screen and ends.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

struct DataFileFailure : std::runtime_error {
  // `file` as the program opens it ("X003.DAT"); `wrong` says what went wrong with it.
  DataFileFailure(std::string_view file, const std::string& wrong)
      : std::runtime_error(file.empty() ? wrong : std::string(file) + ": " + wrong),
        fileName(file),
        problem(wrong) {}

  std::string fileName;  // the data file that failed; empty when the bytes came from no file
  std::string problem;   // what went wrong, without the file's name
};

}  // namespace qv
