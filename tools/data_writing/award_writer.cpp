// Encoding award records and writing award files.
#include "data_writing/award_writer.h"

#include <fstream>

#include "data_writing/data_writing_error.h"

namespace qv {

namespace {
template <std::size_t N>
void assignWhole(FixedText<N>& field, std::string_view text, std::string_view what) {
  if (text.size() > N)
    throw DataWritingError(std::string(what) + " \"" + std::string(text) + "\" is longer than " +
                           std::to_string(N) + " characters");
  assignFixed(field, text);
}
}  // namespace

AwardRecord awardRecordOf(std::string_view year, std::string_view lastName,
                          std::string_view firstName, std::string_view leagueCode,
                          std::string_view team, std::string_view awardCode,
                          std::string_view statistic) {
  AwardRecord record;
  assignWhole(record.year, year, "year");
  assignWhole(record.lastName, lastName, "last name");
  assignWhole(record.firstName, firstName, "first name");
  assignWhole(record.leagueCode, leagueCode, "league code");
  assignWhole(record.team, team, "team");
  assignWhole(record.awardCode, awardCode, "award code");
  assignWhole(record.statistic, statistic, "statistic");
  return record;
}

std::string awardRecordBytes(const AwardRecord& record) {
  std::string bytes;
  bytes.reserve(kAwardRecordLength);
  bytes += fixedView(record.year);
  bytes += fixedView(record.lastName);
  bytes += fixedView(record.firstName);
  bytes += fixedView(record.leagueCode);
  bytes += fixedView(record.team);
  bytes += fixedView(record.awardCode);
  bytes += fixedView(record.statistic);
  return bytes;
}

void writeAwardFile(const std::filesystem::path& path, const std::vector<AwardRecord>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const AwardRecord& record : records) out << awardRecordBytes(record);
  out.close();
  if (!out)
    throw DataWritingError(path.filename().string() + ": cannot be written");
}

}  // namespace qv
