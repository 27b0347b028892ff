// Finding the data directory: the flag, the current directory, the installation, the build.
#include "shell/data_lookup.h"

#include <system_error>

#include "data/data_directory.h"

namespace qv {

namespace {
constexpr std::string_view kIndexName = "ball.IDX";

bool holdsIndex(const std::filesystem::path& directory) {
  std::error_code error;
  return std::filesystem::is_regular_file(resolveDataFile(DataDirectory{directory}, kIndexName),
                                          error);
}
}  // namespace

FoundDataDirectory findDataDirectory(const DataLookup& lookup) {
  if (lookup.given)
    return {*lookup.given, true, {}};
  FoundDataDirectory result{lookup.currentDirectory, false, {lookup.currentDirectory}};
  if (!lookup.executableDirectory.empty()) {
    const std::filesystem::path& bin = lookup.executableDirectory;
    result.searched.push_back((bin / QUORVANDELLIST_DATA_FROM_BIN).lexically_normal());
    result.searched.push_back(bin / "data");
  }
  for (const std::filesystem::path& candidate : result.searched) {
    if (holdsIndex(candidate)) {
      result.directory = candidate;
      result.found = true;
      break;
    }
  }
  return result;
}

std::filesystem::path executableDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace qv
