// The filtered loader that fills AwardList from an award file.
#include <algorithm>
#include <cstring>
#include <string>

#include "data/award_file.h"
#include "data/data_file_failure.h"
#include "data/file_bytes.h"

namespace qv {

namespace {
bool passesFilter(const AwardRecord& record, FilterField filterField, char filterLetter,
                  std::string_view secondFilterLetter) {
  const char chosen =
      filterField == FilterField::AwardCode ? record.awardCode[0] : record.leagueCode[0];
  // A zero byte stands for bytes the file did not hold; it matches no letter.
  if (chosen == '\0')
    return false;
  return chosen == filterLetter || secondFilterLetter == std::string_view(&chosen, 1);
}

void copyIntoRow(const AwardRecord& record, AwardRow& row) {
  row.year = record.year;
  row.lastName = record.lastName;
  row.firstName = record.firstName;
  assignFixed(row.league, fixedView(record.leagueCode));
  row.team = record.team;
  assignFixed(row.award, fixedView(record.awardCode));
  row.statistic = record.statistic;
}
}  // namespace

void loadAwardRecords(std::string_view fileBytes, FilterField filterField, char filterLetter,
                      std::string_view secondFilterLetter, AwardList& list,
                      std::string_view fileName) {
  int nextRow = 1;
  for (std::size_t offset = 0;; offset += kAwardRecordLength) {
    // A short read is completed with zero bytes and is the last one; a file whose length
    // is a multiple of 41 thus ends with an empty read that keeps nothing.
    // offset never passes the end: it grows only after a full read.
    const std::size_t delivered =
        std::min<std::size_t>(kAwardRecordLength, fileBytes.size() - offset);
    AwardRecord record{};
    if (delivered > 0)
      std::memcpy(&record, fileBytes.data() + offset, delivered);
    if (passesFilter(record, filterField, filterLetter, secondFilterLetter)) {
      if (nextRow > kAwardListCapacity) {
        throw DataFileFailure(fileName, "more records than an award list holds");
      }
      copyIntoRow(record, list.rows[nextRow]);
      ++nextRow;
    }
    if (delivered < kAwardRecordLength)
      break;
  }
  list.count = nextRow - 1;
}

void loadAwardList(const DataDirectory& directory, std::string_view fileName,
                   FilterField filterField, char filterLetter, std::string_view secondFilterLetter,
                   AwardList& list, AwardFileAccess access) {
  AwardFile file = openAwardFile(directory, fileName, access);
  checkRecordCount(file);
  const std::string bytes = readWholeFile(::fileno(file.handle()), kAwardFileSizeBound, fileName);
  closeAwardFile(file);
  loadAwardRecords(bytes, filterField, filterLetter, secondFilterLetter, list, fileName);
}

void resetAwardList(AwardList& list) {
  list.rows.fill(AwardRow{});
}

}  // namespace qv
