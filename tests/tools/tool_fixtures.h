// What the tool tests share: the fixtures of the tools and a file's bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_session.h"

namespace qv::tools {

inline const std::filesystem::path kToolFixtures =
    std::filesystem::path(QUORVANDELLIST_FIXTURE_DIR) / "tools";

inline std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A data directory holding the fixture's hand-kept tables, ready for the import.
struct ImportDirectory {
  qv::testing::TempDirectory directory;
  ImportDirectory() { std::filesystem::copy(kToolFixtures / "hand", directory.path() / "hand"); }
  std::filesystem::path path() const { return directory.path(); }
};

}  // namespace qv::tools
