// write_fixture_data OUTPUT_DIR: the data the browser test runs the page on. It is the
// tests' sample data with the records that the golden screens of the native tests were
// made from: 19 American League batting champions (a page and one more) and forty awards
// of 1950 in the master award file and its index (a search that pauses).
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/data_files.h"
#include "support/sample_data.h"
#include "viewers/viewer_fixtures.h"

namespace {
void writeFixture(const std::filesystem::path& output) {
  const qv::testing::SampleData data;
  data.write(
      std::string(qv::data_file::kBattingChampions.opened),
      qv::testing::numberedAwardRecords(19, 'A') + qv::testing::numberedAwardRecords(2, 'N'));
  qv::testing::writeFortyAwardsOf1950(data);

  std::filesystem::create_directories(output);
  for (const auto& file : std::filesystem::directory_iterator(data.path())) {
    std::filesystem::copy_file(file.path(), output / file.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_fixture_data OUTPUT_DIR\n";
    return 2;
  }
  try {
    writeFixture(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "write_fixture_data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
