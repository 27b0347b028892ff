// write_fixture_data OUTPUT_DIR: the data the browser test runs the page on. It is the
// end-to-end sample data with the records that the golden screens of the native tests were
// made from: 19 American League batting champions (a page and one more) and forty awards
// of 1950 in the master award file and its index (a search that pauses).
#include <exception>
#include <filesystem>
#include <iostream>

#include "e2e/sample_data.h"
#include "search/search_fixture.h"
#include "viewers/viewer_fixtures.h"

namespace {
void writeFixture(const std::filesystem::path& output) {
  qv::testing::SampleData data;
  data.write("X003.DAT", qv::testing::numberedAwardRecords(19, 'A') +
                             qv::testing::numberedAwardRecords(2, 'N'));
  std::string master;
  std::string index;
  for (const qv::testing::MasterAward& a : qv::testing::numberedAwards(40)) {
    master += qv::testing::awardRecord(a.year, a.lastName, a.firstName, a.league[0], a.team,
                                       a.award[0], a.statistic);
    index += a.year + "," + a.lastName + "\r\n";
  }
  data.write("X009.dat", master);
  data.write("ball.IDX", index);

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
