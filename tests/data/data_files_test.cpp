// The data files' names, and the sample data directory that every kind of test starts from.
#include "data/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "data/award_file.h"
#include "data/name_year_index.h"
#include "support/sample_data.h"

namespace qv {
namespace {

std::string capitals(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// The program finds a file under either spelling only because they differ in case alone.
TEST(DataFiles, TheOpenedAndListedNamesDifferInLetterCaseOnly) {
  for (const DataFileName& file : kDataFiles)
    EXPECT_EQ(capitals(file.opened), capitals(file.listed)) << file.listed;
}

TEST(SampleData, HoldsEveryDataFileWithTheIndexParallelToTheMasterFile) {
  const testing::SampleData sample;
  for (const DataFileName& file : kDataFiles)
    EXPECT_TRUE(std::filesystem::exists(sample.path() / std::string(file.opened))) << file.opened;
  NameYearIndex index;
  loadNameYearIndex(sample.data(), index);
  const auto masterBytes =
      std::filesystem::file_size(sample.path() / std::string(data_file::kMasterAwards.opened));
  EXPECT_EQ(masterBytes, static_cast<std::uintmax_t>(index.entryCount) * kAwardRecordLength);
}

}  // namespace
}  // namespace qv
