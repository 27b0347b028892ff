// A small, valid data directory for end-to-end runs: all sixteen files, a few entries each.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_session.h"

namespace qv::testing {

// The names under which the program opens its sixteen data files.
extern const std::vector<std::string> kDataFileNames;

// One 41-byte award record; every field blank-filled or cut to its width.
std::string awardRecord(std::string_view year, std::string_view lastName,
                        std::string_view firstName, char leagueCode, std::string_view team,
                        char awardCode, std::string_view statistic);

// A temporary directory holding the sample data, removed with it. Tests may replace or
// remove single files to build the case they need.
class SampleData {
 public:
  SampleData();

  const std::filesystem::path& path() const { return directory_.path(); }
  // The program arguments that read this directory: --data-dir <path>.
  std::vector<std::string> arguments() const;
  void write(const std::string& name, const std::string& bytes) const;
  void remove(const std::string& name) const;

 private:
  TempDirectory directory_;
};

}  // namespace qv::testing
