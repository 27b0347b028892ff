// Encoding award records and writing award files.
#include "data_writing/award_writer.h"

#include <fstream>

#include "data_writing/data_writing_error.h"

namespace qv {

namespace {
// Whole, or a DataWritingError: a writer never cuts.
struct AssignWhole {
  template <std::size_t N>
  void operator()(FixedText<N>& field, std::string_view text, std::string_view what) const {
    if (text.size() > N)
      throw DataWritingError(std::string(what) + " \"" + std::string(text) + "\" is longer than " +
                             std::to_string(N) + " characters");
    assignFixed(field, text);
  }
};

struct AssignFitted {
  template <std::size_t N>
  void operator()(FixedText<N>& field, std::string_view text, std::string_view) const {
    assignFixed(field, text);
  }
};

// The seven fields of a record, in file order, each stored by `assign`.
template <class Assign>
AwardRecord recordOf(std::string_view year, std::string_view lastName, std::string_view firstName,
                     std::string_view leagueCode, std::string_view team, std::string_view awardCode,
                     std::string_view statistic, Assign assign) {
  AwardRecord record;
  assign(record.year, year, "year");
  assign(record.lastName, lastName, "last name");
  assign(record.firstName, firstName, "first name");
  assign(record.leagueCode, leagueCode, "league code");
  assign(record.team, team, "team");
  assign(record.awardCode, awardCode, "award code");
  assign(record.statistic, statistic, "statistic");
  return record;
}
}  // namespace

AwardRecord awardRecordOf(std::string_view year, std::string_view lastName,
                          std::string_view firstName, std::string_view leagueCode,
                          std::string_view team, std::string_view awardCode,
                          std::string_view statistic) {
  return recordOf(year, lastName, firstName, leagueCode, team, awardCode, statistic, AssignWhole{});
}

AwardRecord fittedAwardRecord(std::string_view year, std::string_view lastName,
                              std::string_view firstName, std::string_view leagueCode,
                              std::string_view team, std::string_view awardCode,
                              std::string_view statistic) {
  return recordOf(year, lastName, firstName, leagueCode, team, awardCode, statistic,
                  AssignFitted{});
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
