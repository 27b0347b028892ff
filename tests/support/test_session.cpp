// Temporary directories and the test session.
#include "support/test_session.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace qv::testing {

TempDirectory::TempDirectory() {
  static std::atomic<int> serial{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qv-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempDirectory::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TestSession::TestSession() {
  console.setTextMode();
}

}  // namespace qv::testing
