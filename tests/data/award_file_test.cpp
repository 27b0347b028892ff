// Award files: opening, the record-count check, record reads and the filtered loader.
#include "data/award_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "support/award_records.h"
#include "support/failed_file.h"
#include "support/test_session.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A record whose first name and team do not matter to the test.
std::string awardRecord(const std::string& year, const std::string& lastName, char league,
                        char award, const std::string& statistic = "") {
  return testing::awardRecord(year, lastName, "FIRST", league, "TEAM", award, statistic);
}

std::vector<std::string> lastNamesOf(const AwardList& list) {
  std::vector<std::string> names;
  for (int row = 1; row <= list.count; ++row) {
    names.emplace_back(fixedView(list.rows[row].lastName));
  }
  return names;
}

bool rowIsZero(const AwardRow& row) {
  const auto* bytes = reinterpret_cast<const char*>(&row);
  return std::all_of(bytes, bytes + sizeof row, [](char byte) { return byte == '\0'; });
}

class AwardFileTest : public ::testing::Test {
 protected:
  testing::TempDirectory directory;
  DataDirectory data{directory.path()};
  AwardList list;

  void load(const std::string& file, FilterField field, char letter, std::string_view second = "") {
    loadAwardList(data, file, field, letter, second, list);
  }
};

TEST_F(AwardFileTest, KeepsRecordsOfEitherFilterLetterInFileOrder) {
  directory.write("X004.DAT", awardRecord("1950", "KONSTANTY", 'N', 'M') +
                                  awardRecord("1950", "RIZZUTO", 'A', 'M') +
                                  awardRecord("1951", "CAMPANELLA", 'N', 'M') +
                                  awardRecord("1951", "BERRA", 'A', 'M'));
  load("X004.DAT", FilterField::League, 'A', "N");
  EXPECT_EQ(lastNamesOf(list), (std::vector<std::string>{"KONSTANTY   ", "RIZZUTO     ",
                                                         "CAMPANELLA  ", "BERRA       "}));
  load("X004.DAT", FilterField::League, 'A');
  EXPECT_EQ(lastNamesOf(list), (std::vector<std::string>{"RIZZUTO     ", "BERRA       "}));
  load("X004.DAT", FilterField::League, 'X');
  EXPECT_EQ(list.count, 0);
}

TEST_F(AwardFileTest, AwardCodeFilterIgnoresTheLeague) {
  directory.write("X015.DAT", awardRecord("1941", "WILLIAMS", 'A', 'B') +
                                  awardRecord("1941", "WILLIAMS", 'A', 'H') +
                                  awardRecord("1941", "REISER", 'N', 'B') +
                                  awardRecord("1941", "YORK", 'B', 'I'));
  load("X015.DAT", FilterField::AwardCode, 'B');
  EXPECT_EQ(lastNamesOf(list), (std::vector<std::string>{"WILLIAMS    ", "REISER      "}));
}

TEST_F(AwardFileTest, BlankSecondLetterKeepsRecordsWithoutLeague) {
  directory.write("x006.dat",
                  awardRecord("1935", "RUTH", ' ', 'A') + awardRecord("1950", "OTHER", 'N', 'A'));
  load("x006.dat", FilterField::League, 'A', " ");
  EXPECT_EQ(lastNamesOf(list), (std::vector<std::string>{"RUTH        "}));
}

TEST_F(AwardFileTest, CopiesColumnsWithLeagueAndAwardBlankFilled) {
  directory.write("X012.dat", awardRecord("1955", "PODRES", 'N', 'W', "P"));
  load("X012.dat", FilterField::AwardCode, 'W');
  const AwardRow& row = list.rows[1];
  EXPECT_EQ(fixedView(row.year), "1955");
  EXPECT_EQ(fixedView(row.lastName), "PODRES      ");
  EXPECT_EQ(fixedView(row.firstName), "FIRST     ");
  EXPECT_EQ(fixedView(row.league), "N       ");
  EXPECT_EQ(fixedView(row.team), "TEAM    ");
  EXPECT_EQ(fixedView(row.award), "W    ");
  EXPECT_EQ(fixedView(row.statistic), "P    ");
}

TEST_F(AwardFileTest, PartialRecordAtTheEndIsZeroFilledAndFiltered) {
  const std::string full = awardRecord("1901", "LAJOIE", 'A', 'B');
  struct LengthCase {
    std::size_t length;
    FilterField field;
    int count;
  };
  // 30 bytes reach the league code (offset 26) but not the award code (offset 35); the
  // 9 bytes behind a full record reach neither.
  for (const LengthCase& lengthCase :
       {LengthCase{30, FilterField::League, 1}, LengthCase{30, FilterField::AwardCode, 0},
        LengthCase{41, FilterField::AwardCode, 1}, LengthCase{50, FilterField::League, 1}}) {
    SCOPED_TRACE(lengthCase.length);
    directory.write("X003.DAT", (full + full).substr(0, lengthCase.length));
    load("X003.DAT", lengthCase.field, lengthCase.field == FilterField::League ? 'A' : 'B');
    EXPECT_EQ(list.count, lengthCase.count);
  }
  directory.write("X003.DAT", full.substr(0, 30));
  load("X003.DAT", FilterField::League, 'A');
  EXPECT_EQ(std::string(fixedView(list.rows[1].team)), std::string("TEA\0\0\0\0\0", 8));
  EXPECT_EQ(std::string(fixedView(list.rows[1].award)), std::string("\0    ", 5));
}

TEST_F(AwardFileTest, ZeroByteNeverPasses) {
  loadAwardRecords(std::string(41 * 3 + 7, '\0'), FilterField::League, '\0',
                   std::string_view("\0", 1), list);
  EXPECT_EQ(list.count, 0);
}

TEST_F(AwardFileTest, ThreeHundredPassingRecordsFillTheList) {
  std::string file;
  for (int n = 0; n < kAwardListCapacity; ++n) file += awardRecord("1950", "PASS", 'A', 'M');
  file += awardRecord("1950", "FAIL", 'N', 'M');
  directory.write("X005.DAT", file);
  load("X005.DAT", FilterField::League, 'A');
  EXPECT_EQ(list.count, kAwardListCapacity);
}

TEST_F(AwardFileTest, MorePassingRecordsThanTheListHoldsIsADamagedFile) {
  std::string file;
  for (int n = 0; n <= kAwardListCapacity; ++n) file += awardRecord("1950", "PASS", 'A', 'M');
  directory.write("X005.DAT", file);
  EXPECT_EQ(testing::failedFileOf([&] { load("X005.DAT", FilterField::League, 'A'); }), "X005.DAT");
}

TEST_F(AwardFileTest, ResetZeroesEveryRowAndKeepsTheCount) {
  directory.write("X001.DAT", awardRecord("1927", "RUTH", 'A', 'H') +
                                  awardRecord("1928", "RUTH", 'A', 'H') +
                                  awardRecord("1929", "RUTH", 'A', 'H'));
  load("X001.DAT", FilterField::League, 'A');
  directory.write("X001.DAT", awardRecord("1930", "RUTH", 'A', 'H'));
  load("X001.DAT", FilterField::League, 'A');
  EXPECT_EQ(fixedView(list.rows[2].year), "1928") << "a load leaves the rows above count";
  resetAwardList(list);
  EXPECT_EQ(list.count, 1);
  for (const AwardRow& row : list.rows) EXPECT_TRUE(rowIsZero(row));
}

TEST_F(AwardFileTest, EmptyFileIsAFailure) {
  directory.write("X010.DAT", "");
  EXPECT_EQ(testing::failedFileOf([&] { load("X010.DAT", FilterField::League, 'A'); }), "X010.DAT");
  AwardFile file = openAwardFile(data, "X010.DAT");
  EXPECT_EQ(testing::failedFileOf([&] { checkRecordCount(file); }), "X010.DAT");
}

TEST_F(AwardFileTest, FortyBytesPassTheRecordCountCheck) {
  directory.write("X010.DAT", std::string(40, ' '));
  AwardFile file = openAwardFile(data, "X010.DAT");
  EXPECT_NO_THROW(checkRecordCount(file));
}

TEST_F(AwardFileTest, MissingFileIsCreatedEmptyUnderTheProgramsSpellingAndFails) {
  EXPECT_EQ(testing::failedFileOf([&] { load("X007.dat", FilterField::League, ' '); }), "X007.dat");
  ASSERT_TRUE(fs::exists(directory.path() / "X007.dat"));
  EXPECT_EQ(fs::file_size(directory.path() / "X007.dat"), 0u);
}

// The failure names the file and tells an empty file from one that the opening created.
TEST_F(AwardFileTest, AnEmptyFileAndAMissingOneCreatedEmptyFailDifferently) {
  directory.write("X010.DAT", "");
  const auto problemOf = [this](const std::string& name) {
    try {
      AwardFile file = openAwardFile(data, name);
      checkRecordCount(file);
    } catch (const DataFileFailure& failure) {
      return failure.problem;
    }
    return std::string("no failure");
  };
  EXPECT_EQ(problemOf("X010.DAT"), "length 0");
  EXPECT_EQ(problemOf("X003.DAT"), "missing: created empty");
  EXPECT_EQ(problemOf("X003.DAT"), "length 0") << "the next opening finds it there, empty";
}

// Nothing is ever written to an award file, so none is open for writing: neither an existing
// one, writable or not, nor one that the opening created.
TEST_F(AwardFileTest, EveryAwardFileIsOpenForReadingOnly) {
  directory.write("X004.DAT", awardRecord("1931", "GROVE", 'A', 'M'));
  directory.write("X005.DAT", awardRecord("1931", "GEHRIG", 'A', 'I'));
  fs::permissions(directory.path() / "X005.DAT", fs::perms::owner_read);
  for (const auto& [name, access] : {std::pair{"X004.DAT", AwardFileAccess::CreatingMissing},
                                     std::pair{"X004.DAT", AwardFileAccess::ReadOnly},
                                     std::pair{"X005.DAT", AwardFileAccess::CreatingMissing},
                                     std::pair{"X001.DAT", AwardFileAccess::CreatingMissing}}) {
    AwardFile file = openAwardFile(data, name, access);
    ASSERT_TRUE(file.isOpen()) << name;
    EXPECT_EQ(::fcntl(::fileno(file.handle()), F_GETFL) & O_ACCMODE, O_RDONLY) << name;
  }
  EXPECT_THROW(openAwardFile(data, "X002.DAT", AwardFileAccess::ReadOnly), DataFileFailure);
  EXPECT_FALSE(fs::exists(directory.path() / "X002.DAT")) << "read-only opening creates nothing";
}

// A link under the file's name that leads nowhere is refused as what it is; its target is
// never created.
TEST_F(AwardFileTest, ALinkToAMissingFileIsRefusedAndNothingIsCreated) {
  testing::TempDirectory elsewhere;
  fs::create_symlink(elsewhere.path() / "planted", directory.path() / "X004.DAT");
  try {
    openAwardFile(data, "X004.DAT");
    ADD_FAILURE() << "the link was opened";
  } catch (const DataFileFailure& failure) {
    EXPECT_EQ(failure.problem, "a symbolic link to a missing file");
  }
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST_F(AwardFileTest, FindsTheFileWhateverTheCaseOfItsName) {
  directory.write("X006.DAT", awardRecord("1935", "RUTH", ' ', 'A'));
  load("x006.dat", FilterField::League, ' ');
  EXPECT_EQ(list.count, 1);
  EXPECT_FALSE(fs::exists(directory.path() / "x006.dat")) << "nothing created beside it";
}

TEST_F(AwardFileTest, ReadOnlyFileStillLoadsAndStaysUnchanged) {
  const std::string bytes = awardRecord("1956", "LARSEN", 'A', 'W', "P");
  directory.write("X012.dat", bytes);
  fs::permissions(directory.path() / "X012.dat", fs::perms::owner_read);
  load("X012.dat", FilterField::AwardCode, 'W');
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(directory.read("X012.dat"), bytes);
}

TEST_F(AwardFileTest, OpeningLeavesTheBytesOfAWritableFileAlone) {
  const std::string bytes = awardRecord("1956", "LARSEN", 'A', 'W', "P") + "tail";
  directory.write("X009.dat", bytes);
  { AwardFile file = openAwardFile(data, "X009.dat"); }
  EXPECT_EQ(directory.read("X009.dat"), bytes);
}

TEST_F(AwardFileTest, DirectoryRefusingBothOpeningAndCreatingIsAFailure) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permission bits do not bind the superuser";
  fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(openAwardFile(data, "X002.DAT"), DataFileFailure);
}

TEST_F(AwardFileTest, DirectoryUnderTheFilesNameIsAFailure) {
  fs::create_directory(directory.path() / "X014.DAT");
  EXPECT_THROW(load("X014.DAT", FilterField::League, 'A'), DataFileFailure);
}

TEST_F(AwardFileTest, ReadsRecordsByNumberZeroFilledPastTheEnd) {
  const std::string first = awardRecord("1920", "SISLER", 'A', 'B');
  const std::string second = awardRecord("1921", "HORNSBY", 'N', 'B');
  directory.write("X009.dat", first + second.substr(0, 20));
  AwardFile file = openAwardFile(data, "X009.dat");
  auto bytesOf = [](const AwardRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
  };
  EXPECT_EQ(bytesOf(readAwardRecord(file, 1)), first);
  EXPECT_EQ(bytesOf(readAwardRecord(file, 2)), second.substr(0, 20) + std::string(21, '\0'));
  EXPECT_EQ(bytesOf(readAwardRecord(file, 3)), std::string(41, '\0'));
  EXPECT_EQ(bytesOf(readAwardRecord(file, 1)), first) << "reads go by number, not in order";
  closeAwardFile(file);
  EXPECT_FALSE(file.isOpen());
}

TEST(DataDirectory, PrefersTheExactSpellingAndFallsBackToIt) {
  testing::TempDirectory directory;
  const DataDirectory data{directory.path()};
  directory.write("BALL.IDX", "");
  EXPECT_EQ(resolveDataFile(data, "ball.IDX"), directory.path() / "BALL.IDX");
  directory.write("ball.IDX", "");
  EXPECT_EQ(resolveDataFile(data, "ball.IDX"), directory.path() / "ball.IDX");
  EXPECT_EQ(resolveDataFile(data, "X001.DAT"), directory.path() / "X001.DAT");
  EXPECT_EQ(resolveDataFile(DataDirectory{directory.path() / "gone"}, "X001.DAT"),
            directory.path() / "gone" / "X001.DAT");
}

TEST(DataDirectory, BeforeOtherSpellingsTakesTheOneTheDataFilesAreWrittenUnder) {
  testing::TempDirectory directory;
  const DataDirectory data{directory.path()};
  for (const char* name : {"BALL.IDX", "ball.idx", "BAll.IDX", "x007.DAT"})
    directory.write(name, "");
  EXPECT_EQ(resolveDataFile(data, "ball.IDX"), directory.path() / "BAll.IDX");
  EXPECT_EQ(resolveDataFile(data, "X007.dat"), directory.path() / "x007.DAT");
}

}  // namespace
}  // namespace qv
