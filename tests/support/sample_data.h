// A small, valid data directory for the tests: all sixteen files under the names the
// program opens them by, a few entries each, the index parallel to the master award file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_directory.h"
#include "support/test_session.h"

namespace qv::testing {

// Writes the sixteen sample files into `directory`.
void writeSampleData(const TempDirectory& directory);

// A temporary directory holding the sample data, removed with it. Tests may replace or
// remove single files to build the case they need.
class SampleData {
 public:
  SampleData();

  const std::filesystem::path& path() const { return directory_.path(); }
  DataDirectory data() const { return DataDirectory{path()}; }
  // The program arguments that read this directory: --data-dir <path>.
  std::vector<std::string> arguments() const;
  void write(const std::string& name, const std::string& bytes) const;
  void remove(const std::string& name) const;

 private:
  TempDirectory directory_;
};

// Forty awards of 1950, their statistic their number, in place of the sample's master
// award file and index: a search for the year fills more than a page.
void writeFortyAwardsOf1950(const SampleData& data);

}  // namespace qv::testing
