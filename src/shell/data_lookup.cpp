// Finding the data directory: the flag, the current directory, the installation, the build.
#include "shell/data_lookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <system_error>

#include "data/data_directory.h"
#include "data/data_files.h"
#include "data/letter_case.h"

namespace qv {

namespace {
// A path under which no file can be: the data directory when no place may be read.
const std::filesystem::path kNowhere = "/dev/null";

bool holdsIndex(const std::filesystem::path& directory) {
  std::error_code error;
  return std::filesystem::is_regular_file(
      resolveDataFile(DataDirectory{directory}, data_file::kNameYearIndex.opened), error);
}

bool ownedByOthers(const struct stat& status, uid_t user) {
  return status.st_uid != user && status.st_uid != 0;
}

bool writableByOthers(const struct stat& status) {
  return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Whether `name` is one of the data files, in any letter case.
bool namesDataFile(std::string_view name) {
  const auto named = [name](const DataFileName& file) {
    return sameLettersIgnoringCase(name, file.opened);
  };
  return std::any_of(kDataFiles.begin(), kDataFiles.end(), named) ||
         std::any_of(kPrintingDataFiles.begin(), kPrintingDataFiles.end(), named);
}

// Why the data files in `directory` may not be trusted: one that another user owns, or that
// others may write to (a link judged by what it leads to); empty when none is.
std::string distrustOfDataFiles(const std::filesystem::path& directory, uid_t user) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    struct stat status {};
    if (!namesDataFile(name) || ::stat(entry->path().c_str(), &status) != 0)
      continue;
    if (ownedByOthers(status, user))
      return "its " + name + " belongs to another user";
    if (writableByOthers(status))
      return "others than its owner may write to its " + name;
  }
  return {};
}
}  // namespace

std::string distrustOf(const std::filesystem::path& directory, uid_t user) {
  struct stat status {};
  if (::stat(directory.c_str(), &status) != 0)
    return "it cannot be examined";
  if (ownedByOthers(status, user))
    return "it belongs to another user";
  if (writableByOthers(status))
    return "others than its owner may write to it";
  // Whoever may write to the directory above it may put another directory in its place.
  struct stat parent {};
  if (::stat((directory / "..").c_str(), &parent) != 0)
    return "the directory above it cannot be examined";
  if (writableByOthers(parent) && (parent.st_mode & S_ISVTX) == 0)
    return "others than its owner may write to the directory above it, which is not sticky";
  return distrustOfDataFiles(directory, user);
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
  // Judged only when it matters, since it reads the directory: most runs find no index here.
  std::optional<std::string> distrust;
  const auto distrusted = [&] {
    if (!distrust)
      distrust = distrustOf(lookup.currentDirectory, lookup.user);
    return !distrust->empty();
  };
  for (const std::filesystem::path& candidate : result.searched) {
    if (!holdsIndex(candidate))
      continue;
    if (candidate == lookup.currentDirectory && distrusted()) {
      result.passedOver = PassedOver{candidate, *distrust};
      continue;
    }
    result.directory = candidate;
    result.found = true;
    return result;
  }
  // Nothing found: the failure is met where the data would be, never in a directory that
  // may not be trusted with it.
  if (distrusted())
    result.directory = result.searched.size() > 1 ? result.searched[1] : kNowhere;
  return result;
}

std::filesystem::path executableDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace qv
