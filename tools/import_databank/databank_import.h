// The import: the databank extract and the hand-kept facts in, the readable tables out.
#pragma once

#include <filesystem>

namespace qv::tools {

// Reads the CSV extract in `databankDirectory` and the hand-kept tables in
// `dataDirectory`/hand, and writes the derived tables into `dataDirectory`.
void importDatabank(const std::filesystem::path& databankDirectory,
                    const std::filesystem::path& dataDirectory);

}  // namespace qv::tools
