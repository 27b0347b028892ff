// Award record files of fixed 41-byte records, and the filtered loader into AwardList.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "data/data_files.h"
#include "data/fixed_text.h"

namespace qv {

// One award as stored in an award file: 41 bytes of code page 437 text, no separators.
struct AwardRecord {
  FixedText<kYearWidth> year{};
  FixedText<kLastNameWidth> lastName{};
  FixedText<kFirstNameWidth> firstName{};
  FixedText<1> leagueCode{};
  FixedText<kTeamWidth> team{};
  FixedText<1> awardCode{};
  FixedText<kStatisticWidth> statistic{};
};
static_assert(sizeof(AwardRecord) == kAwardRecordLength, "an award record is as long on disk");

// One row of AwardList: the seven columns the viewers print.
struct AwardRow {
  FixedText<kYearWidth> year{};
  FixedText<kLastNameWidth> lastName{};
  FixedText<kFirstNameWidth> firstName{};
  FixedText<kLeagueColumnWidth> league{};
  FixedText<kTeamWidth> team{};
  FixedText<kAwardColumnWidth> award{};
  FixedText<kStatisticWidth> statistic{};
};

// Rows 1 to `count` hold the list being shown; row 0 is never used.
struct AwardList {
  std::array<AwardRow, kAwardListCapacity + 1> rows{};
  int count = 0;
};

enum class FilterField { League, AwardCode };

// An open award file (closed when it goes out of scope).
class AwardFile {
 public:
  // Whether the file was there, or was missing and the opening created it empty.
  enum class Origin { Existing, CreatedEmpty };

  AwardFile() = default;
  // `name` as the program opened the file, for the failures that concern it.
  explicit AwardFile(std::FILE* file, std::string_view name = {}, Origin origin = Origin::Existing)
      : file_(file), name_(name), origin_(origin) {}
  AwardFile(AwardFile&& other) noexcept
      : file_(other.file_), name_(std::move(other.name_)), origin_(other.origin_) {
    other.file_ = nullptr;
  }
  AwardFile& operator=(AwardFile&& other) noexcept;
  AwardFile(const AwardFile&) = delete;
  AwardFile& operator=(const AwardFile&) = delete;
  ~AwardFile() { close(); }

  bool isOpen() const { return file_ != nullptr; }
  std::FILE* handle() const { return file_; }
  const std::string& name() const { return name_; }
  Origin origin() const { return origin_; }
  void close();

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
  Origin origin_ = Origin::Existing;
};

// How an award file is opened: always for reading only, as nothing is written to one. The
// full-screen program creates a missing file with length 0 in the data directory itself,
// as the program's design has it (and then fails on it as empty); the printed lists change
// no file, so to them a missing file is a fault. Either way a directory that allows no
// opening, a symbolic link to a missing file, and anything but a regular file of at most
// kAwardFileSizeBound bytes are a DataFileFailure.
enum class AwardFileAccess { CreatingMissing, ReadOnly };

AwardFile openAwardFile(const DataDirectory& directory, std::string_view fileName,
                        AwardFileAccess access = AwardFileAccess::CreatingMissing);

// Fails (DataFileFailure) when the open award file has length 0, saying whether the
// opening created it so.
void checkRecordCount(const AwardFile& file);

// Record number n (from 1); bytes the file does not hold read as zero bytes.
AwardRecord readAwardRecord(AwardFile& file, int recordNumber);

void closeAwardFile(AwardFile& file);

// Fills rows 1 to count of `list` with the records that pass the filter, in file order.
// More passing records than the list can hold is a DataFileFailure (a damaged file).
void loadAwardList(const DataDirectory& directory, std::string_view fileName,
                   FilterField filterField, char filterLetter, std::string_view secondFilterLetter,
                   AwardList& list, AwardFileAccess access = AwardFileAccess::CreatingMissing);

// The filtering of loadAwardList over the bytes of an award file already in memory; a
// failure names `fileName`.
void loadAwardRecords(std::string_view fileBytes, FilterField filterField, char filterLetter,
                      std::string_view secondFilterLetter, AwardList& list,
                      std::string_view fileName = {});

// Every column of every row back to zero bytes; `count` stays.
void resetAwardList(AwardList& list);

}  // namespace qv
