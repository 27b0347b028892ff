// Data faults told with the path of the file at fault.
#include "printing/file_naming.h"

#include <string>

namespace qv {

std::string failureNamingFile(const DataDirectory& directory, std::string_view fileName,
                              std::string_view what) {
  // The loaders begin their texts with the file's name or kind: "award file: length 0".
  const std::size_t prefixEnd = what.find(": ");
  const std::string_view detail =
      prefixEnd == std::string_view::npos ? what : what.substr(prefixEnd + 2);
  return resolveDataFile(directory, fileName).string() + ": " + std::string(detail);
}

}  // namespace qv
