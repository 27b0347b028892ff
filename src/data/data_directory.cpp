// Finding a data file in the data directory without regard to letter case.
#include "data/data_directory.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "data/data_files.h"
#include "data/letter_case.h"

namespace qv {

namespace {
// The spelling the data files are written under, where `name` is one of them opened under
// another (the bundled index is "BAll.IDX", opened as "ball.IDX").
std::optional<std::string_view> listedSpelling(std::string_view name) {
  for (const DataFileName& file : kDataFiles) {
    if (file.opened == name && file.listed != name)
      return file.listed;
  }
  return std::nullopt;
}
}  // namespace

DataFileLocation locateDataFile(const DataDirectory& directory, std::string_view name) {
  DataFileLocation location{directory.path / std::string(name), std::nullopt};
  // A file under the exact spelling wins over one that differs only in case.
  struct stat status {};
  if (::stat(location.path.c_str(), &status) == 0) {
    location.status = status;
    return location;
  }
  // The data files' own spelling next, which spares reading the directory.
  if (const std::optional<std::string_view> listed = listedSpelling(name)) {
    const std::filesystem::path path = directory.path / std::string(*listed);
    if (::stat(path.c_str(), &status) == 0)
      return {path, status};
  }
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory.path, error), end;
       !error && entry != end; entry.increment(error)) {
    if (sameLettersIgnoringCase(entry->path().filename().string(), name)) {
      location.path = entry->path();
      break;
    }
  }
  return location;
}

std::filesystem::path resolveDataFile(const DataDirectory& directory, std::string_view name) {
  return locateDataFile(directory, name).path;
}

}  // namespace qv
