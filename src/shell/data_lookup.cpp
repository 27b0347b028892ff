// Finding the data directory: the flag, the current directory, the installation, the build.
#include "shell/data_lookup.h"

#include <sys/stat.h>

#include <system_error>

#include "data/data_directory.h"
#include "data/data_files.h"

namespace qv {

namespace {
// A path under which no file can be: the data directory when no place may be read.
const std::filesystem::path kNowhere = "/dev/null";

bool holdsIndex(const std::filesystem::path& directory) {
  std::error_code error;
  return std::filesystem::is_regular_file(
      resolveDataFile(DataDirectory{directory}, data_file::kNameYearIndex.opened), error);
}
}  // namespace

std::string distrustOf(const std::filesystem::path& directory, uid_t user) {
  struct stat status {};
  if (::stat(directory.c_str(), &status) != 0)
    return "it cannot be examined";
  if (status.st_uid != user && status.st_uid != 0)
    return "it belongs to another user";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return "others than its owner may write to it";
  return {};
}

FoundDataDirectory findDataDirectory(const DataLookup& lookup) {
  if (lookup.given)
    return {*lookup.given, true, {}, std::nullopt};
  FoundDataDirectory result{lookup.currentDirectory, false, {lookup.currentDirectory}, {}};
  if (!lookup.executableDirectory.empty()) {
    const std::filesystem::path& bin = lookup.executableDirectory;
    result.searched.push_back((bin / QUORVANDELLIST_DATA_FROM_BIN).lexically_normal());
    result.searched.push_back(bin / "data");
  }
  const std::string distrust = distrustOf(lookup.currentDirectory, lookup.user);
  for (const std::filesystem::path& candidate : result.searched) {
    if (!holdsIndex(candidate))
      continue;
    if (candidate == lookup.currentDirectory && !distrust.empty()) {
      result.passedOver = PassedOver{candidate, distrust};
      continue;
    }
    result.directory = candidate;
    result.found = true;
    return result;
  }
  // Nothing found: the failure is met where the data would be, never in a directory that
  // may not be trusted with it.
  if (!distrust.empty())
    result.directory = result.searched.size() > 1 ? result.searched[1] : kNowhere;
  return result;
}

std::filesystem::path executableDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace qv
