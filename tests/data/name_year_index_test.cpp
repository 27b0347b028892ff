// Loading the name/year index "ball.IDX".
#include "data/name_year_index.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/data_file_failure.h"
#include "support/failed_file.h"
#include "support/test_session.h"

namespace qv {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // year, lastName

struct IndexCase {
  const char* rule;
  std::string file;
  Entries entries;
  bool damaged = false;
};

Entries entriesOf(const NameYearIndex& index) {
  Entries entries;
  for (int k = 1; k <= index.entryCount; ++k) {
    entries.emplace_back(std::string(fixedView(index.entries[k].year)),
                         std::string(fixedView(index.entries[k].lastName)));
  }
  return entries;
}

const IndexCase kIndexCases[] = {
    {"an empty file has no entries", "", {}},
    {"Ctrl-Z first: no entries",
     "\x1a"
     "1950,SMITH\r\n",
     {}},
    {"one entry per line, the last without a line end",
     "1950,SMITH\r\n1951,JONES",
     {{"1950", "SMITH       "}, {"1951", "JONES       "}}},
    {"Ctrl-Z behind the last line end adds nothing",
     "1950,SMITH\r\n\x1a"
     "1951,JONES\r\n",
     {{"1950", "SMITH       "}}},
    {"one empty line at the end: a name is due at the end", "1950,SMITH\r\n\r\n", {}, true},
    {"two empty lines at the end add a blank entry",
     "1950,SMITH\r\n\r\n\r\n",
     {{"1950", "SMITH       "}, {"    ", "            "}}},
    {"lone LF line ends join a name with the next year",
     "1950,SMITH\n1951,JONES\n1952,BROWN\n",
     {{"1950", "SMITH1951   "}, {"JONE", "BROWN       "}}},
    {"long values are cut, short ones blank-filled",
     "19501,ABCDEFGHIJKLMN\r\n50,COBB\r\n",
     {{"1950", "ABCDEFGHIJKL"}, {"50  ", "COBB        "}}},
    {"spaces around unquoted fields go", "  1950 ,   SMITH   \r\n", {{"1950", "SMITH       "}}},
    {"a quoted name keeps its comma and outer blanks",
     "1950,\" O'NEIL, JR \"\r\n1951,JONES\r\n",
     {{"1950", " O'NEIL, JR "}, {"1951", "JONES       "}}},
    {"a TAB before a name goes", "1950,\tSMITH\r\n", {{"1950", "SMITH       "}}},
    {"a year and a comma only: the name is blank", "1950,\r\n", {{"1950", "            "}}},
    {"a comma behind a name shifts every later entry by one field",
     "1950,SMITH,\r\n1951,JONES,\r\n",
     {{"1950", "SMITH       "}, {"    ", "1951        "}, {"JONE", "            "}}},
    {"small letters are stored as they stand", "1950,smith\r\n", {{"1950", "smith       "}}},
    {"an odd number of fields: a name is due at the end", "1950,SMITH,1951", {}, true},
};

TEST(NameYearIndex, ReadsEntriesFromTheFieldStream) {
  for (const IndexCase& indexCase : kIndexCases) {
    SCOPED_TRACE(indexCase.rule);
    NameYearIndex index;
    TextFieldReader reader = textReaderOver(indexCase.file);
    if (indexCase.damaged) {
      EXPECT_THROW(readNameYearIndex(reader, index), DataFileFailure);
    } else {
      readNameYearIndex(reader, index);
      EXPECT_EQ(entriesOf(index), indexCase.entries);
    }
  }
}

std::string indexOfEntries(int entryCount) {
  std::string file;
  for (int k = 1; k <= entryCount; ++k) file += std::to_string(1900 + k % 61) + ",RUTH\r\n";
  return file;
}

TEST(NameYearIndex, HoldsTwoThousandEntries) {
  NameYearIndex index;
  TextFieldReader reader = textReaderOver(indexOfEntries(kIndexCapacity));
  readNameYearIndex(reader, index);
  EXPECT_EQ(index.entryCount, kIndexCapacity);
  EXPECT_EQ(fixedView(index.entries[kIndexCapacity].lastName), "RUTH        ");
}

TEST(NameYearIndex, MoreThanTwoThousandEntriesIsADamagedFile) {
  NameYearIndex index;
  TextFieldReader reader = textReaderOver(indexOfEntries(kIndexCapacity + 1));
  EXPECT_EQ(testing::failedFileOf([&] { readNameYearIndex(reader, index); }), "ball.IDX");
}

TEST(NameYearIndex, LoadsBallIdxWhateverTheCaseOfItsName) {
  testing::TempDirectory directory;
  directory.write("BALL.IDX", "1927,RUTH\r\n1941,DIMAGGIO\r\n");
  NameYearIndex index;
  loadNameYearIndex(DataDirectory{directory.path()}, index);
  EXPECT_EQ(entriesOf(index), (Entries{{"1927", "RUTH        "}, {"1941", "DIMAGGIO    "}}));
}

TEST(NameYearIndex, MissingBallIdxIsAFailure) {
  testing::TempDirectory directory;
  NameYearIndex index;
  EXPECT_EQ(
      testing::failedFileOf([&] { loadNameYearIndex(DataDirectory{directory.path()}, index); }),
      "ball.IDX");
}

}  // namespace
}  // namespace qv
