// The import on a tiny hand-made extract: a tie, a player traded within and between the
// leagues, one short of qualifying, a batting title correction, a name too long, a Hall of
// Fame duplicate, a World Series tie and a perfect game.
#include "import_databank/databank_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/test_session.h"

namespace qv::tools {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUORVANDELLIST_FIXTURE_DIR) / "tools";

std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A data directory holding the fixture's hand-kept tables, ready for the import.
struct ImportDirectory {
  qv::testing::TempDirectory directory;
  ImportDirectory() { std::filesystem::copy(kFixtures / "hand", directory.path() / "hand"); }
  std::filesystem::path path() const { return directory.path(); }
};

TEST(DatabankImport, DerivesTheExpectedTablesFromATinyExtract) {
  ImportDirectory data;
  importDatabank(kFixtures / "databank", data.path());
  int compared = 0;
  for (const auto& expected : std::filesystem::directory_iterator(kFixtures / "expected")) {
    const auto name = expected.path().filename();
    SCOPED_TRACE(name.string());
    ASSERT_TRUE(std::filesystem::exists(data.path() / name));
    EXPECT_EQ(contentsOf(data.path() / name), contentsOf(expected.path()));
    ++compared;
  }
  EXPECT_EQ(compared, 14);
}

TEST(DatabankImport, ACorrectionNamingAPlayerWithoutThatSeasonIsAnError) {
  ImportDirectory data;
  std::ofstream(data.path() / "hand" / "batting_title_corrections.tsv")
      << "year\tleague\tplayer_id\tofficial_average\treason\tsource\n"
         "1950\tNL\tablea01\t\tmistyped\tnone\n";
  EXPECT_THROW(importDatabank(kFixtures / "databank", data.path()), std::runtime_error);
}

TEST(DatabankImport, ANameTooLongWithoutAReadableFormIsAnError) {
  ImportDirectory data;
  std::ofstream(data.path() / "hand" / "player_names.tsv")
      << "player_id\tfirst_name\tlast_name\tsource\n";
  EXPECT_THROW(importDatabank(kFixtures / "databank", data.path()), std::runtime_error);
}

}  // namespace
}  // namespace qv::tools
