// Data faults told with the path of the file at fault.
#pragma once

#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "data/data_file_failure.h"

namespace qv {

// Runs `read` over data file `fileName`; a DataFileFailure it raises is raised again
// naming the file's path, so that the one line on standard error says which file it is.
template <typename Read>
void readNamingFile(const DataDirectory& directory, std::string_view fileName, Read&& read) {
  try {
    read();
  } catch (const DataFileFailure& failure) {
    throw DataFileFailure(resolveDataFile(directory, fileName).string(), failure.problem);
  }
}

}  // namespace qv
