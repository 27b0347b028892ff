// Making the sixteen data files and the printing's files from the readable tables of data/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/award_file.h"

namespace qv::tools {

// The records of an award table, encoded in code page 437.
std::vector<AwardRecord> awardRecordsOf(const std::filesystem::path& table);

// Writes the sixteen data files under their listed names (kDataFiles), and the printing's
// files (kPrintingDataFiles): the honours file and the players' cards with their index,
// all from the tables of `dataDirectory` into `outputDirectory`, which is created when missing.
void makeDataFiles(const std::filesystem::path& dataDirectory,
                   const std::filesystem::path& outputDirectory);

}  // namespace qv::tools
