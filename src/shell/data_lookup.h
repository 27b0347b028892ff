// Where the data files are looked for when the command line names no directory.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace qv {

// What the lookup starts from: the --data-dir given, the current directory and the
// directory of the program's own executable (empty when it cannot be told).
struct DataLookup {
  std::optional<std::filesystem::path> given;
  std::filesystem::path currentDirectory;
  std::filesystem::path executableDirectory;
};

struct FoundDataDirectory {
  std::filesystem::path directory;  // where the program reads its data from
  bool found = false;               // false: nothing held the index; `directory` is the current one
  std::vector<std::filesystem::path> searched;  // in order, when nothing was given
};

// The data directory, in this order: --data-dir as given; the current directory when it
// holds the name/year index; the installation's share/quorvandellist beside the
// executable's bin/; the build tree's generated data beside an executable run from it.
FoundDataDirectory findDataDirectory(const DataLookup& lookup);

// The directory that holds the running executable, or an empty path.
std::filesystem::path executableDirectory();

}  // namespace qv
