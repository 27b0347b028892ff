// The directory the data files are read from, and the lookup of a file name in it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace qv {

struct DataDirectory {
  std::filesystem::path path = ".";
};

// The path of data file `name` in `directory`, matched without regard to letter case
// ("x006.dat" finds "X006.DAT"). When no file matches, the path under the name as spelled.
std::filesystem::path resolveDataFile(const DataDirectory& directory, std::string_view name);

// Where resolveDataFile finds `name`, and, when a stat(2) of the path found it (under the
// exact spelling or the data files' own), what it said, so that opening need not ask again.
struct DataFileLocation {
  std::filesystem::path path;
  std::optional<struct stat> status;
};
DataFileLocation locateDataFile(const DataDirectory& directory, std::string_view name);

}  // namespace qv
