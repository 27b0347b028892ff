// Writing award files: AwardRecords as 41-byte records, the inverse of readAwardRecord.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/award_file.h"

namespace qv {

// The fields as given, each blank-filled to its width. A text longer than its field is a
// DataWritingError: a writer never cuts.
AwardRecord awardRecordOf(std::string_view year, std::string_view lastName,
                          std::string_view firstName, std::string_view leagueCode,
                          std::string_view team, std::string_view awardCode,
                          std::string_view statistic);

// The fields cut to their widths where longer, and blank-filled: what a loader reads back
// from any texts, the record of a test's data file that no table would hold.
AwardRecord fittedAwardRecord(std::string_view year, std::string_view lastName,
                              std::string_view firstName, std::string_view leagueCode,
                              std::string_view team, std::string_view awardCode,
                              std::string_view statistic);

// The 41 bytes of the record as they stand in the file.
std::string awardRecordBytes(const AwardRecord& record);

// Writes the records in order, nothing else; an existing file is replaced.
void writeAwardFile(const std::filesystem::path& path, const std::vector<AwardRecord>& records);

}  // namespace qv
