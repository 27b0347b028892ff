// The honours file proves it is whole: read back as written, and every damage a data fault,
// as for the other data files: empty, cut at any byte, added to, any byte changed, a row too
// many or too few, a row of too many or too few fields.
#include "data/honours_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "data/honours.h"
#include "data_writing/honours_writer.h"
#include "support/test_session.h"

namespace qv {
namespace {

namespace section = honours_section;

// A small file of three sections, one of them keyed.
std::vector<HonoursPartRows> smallParts() {
  return {
      {&section::kPlayer,
       "",
       {{"cobbty01", "Ty", "Cobb"}, {"ruthba01", "Babe", "Ruth"}, {"youngcy01", "Cy", "Young"}}},
      {&section::kAward,
       "H",
       {{"H", "1927", "A", "Ruth", "Babe", "ruthba01"},
        {"H", "1928", "A", "Ruth", "Babe", "ruthba01"}}},
      {&section::kLeader,
       "wins",
       {{"wins", "1901", "A", "Young", "Cy", "Amer.", "youngcy01", "33"}}},
      {&section::kNickname, "", {{"Amer.", "Americans"}, {"NY", "Yankees"}}}};
}

std::string smallFile() {
  return honoursFileBytes(smallParts(), "# honours.tsv of a test");
}

// The fault of reading every part of `bytes`, or empty for none.
std::string faultOf(const std::string& bytes) {
  try {
    honoursOf(HonoursFile::over(bytes), everyHonoursPart());
  } catch (const DataFileFailure& failure) {
    return failure.what();
  }
  return "";
}

// The file of one part whose rows are `lines` (each with its line end), counted as `rows`.
std::string framedPart(const std::string& name, const std::string& key, const std::string& lines,
                       std::size_t rows) {
  return framedHonoursFile({{name, key, lines, rows}}, "# honours.tsv of a test");
}

TEST(HonoursFileReading, ReadsBackEveryPartAsWritten) {
  const Honours honours = honoursOf(HonoursFile::over(smallFile()), everyHonoursPart());
  ASSERT_EQ(honours.players.size(), 3u);
  EXPECT_EQ(playerOf(honours, "ruthba01")->lastName, "Ruth");
  EXPECT_EQ(playerOf(honours, "nobody01"), nullptr);
  EXPECT_EQ(awardPlayerId(honours, 'H', "1928", "A", "Ruth", "Babe"), "ruthba01");
  EXPECT_EQ(awardPlayerId(honours, 'M', "1928", "A", "Ruth", "Babe"), "");
  ASSERT_EQ(honours.leaders.size(), 1u);
  EXPECT_EQ(honours.leaders[0].category->code, "wins");
  EXPECT_EQ(honours.leaders[0].figure, "33");
  EXPECT_EQ(fullSpelling(honours.nicknames, "NY"), "Yankees");
  EXPECT_EQ(fullSpelling(honours.nicknames, "Bos"), "Bos");
}

TEST(HonoursFileReading, ReadsThePartsACommandNeedsAndNoOther) {
  std::string bytes = smallFile();
  // The award part damaged: a command that reads only the nicknames reads past it.
  const std::size_t award = bytes.find("award\tH\t1927");
  bytes[award + 7] = '8';
  HonoursParts nicknames;
  nicknames.nicknames = true;
  const Honours honours = honoursOf(HonoursFile::over(bytes), nicknames);
  EXPECT_EQ(honours.nicknames.size(), 2u);
  EXPECT_TRUE(honours.players.empty());
  EXPECT_NE(faultOf(bytes).find("the part award H does not match its sum"), std::string::npos);
}

// The standings of some seasons: theirs alone split into rows, a fault of theirs named on its
// line, the part still checked against its sum whole.
TEST(HonoursFileReading, ReadsTheStandingsOfTheSeasonsAskedForAlone) {
  const auto standing = [](const char* year, const char* nickname) {
    return std::string("standing\t") + year + "\tNL\t1\tCHN\tChicago\t" + nickname +
           "\t99\t55\t0\t0\tyes\n";
  };
  const std::string lines =
      standing("1907", "Cubs") + standing("1908", "Cubs") + standing("1909", "Pirates");
  HonoursParts seasons;
  seasons.standings = true;
  seasons.standingSeasons = {{1908, 1908}, {1909, 1912}};
  const Honours honours =
      honoursOf(HonoursFile::over(framedPart("standing", "", lines, 3)), seasons);
  ASSERT_EQ(honours.standings.size(), 2u);
  EXPECT_EQ(honours.standings[0].year, "1908");
  EXPECT_EQ(honours.standings[1].nickname, "Pirates");
  const auto faultOfSeasons = [&seasons](const std::string& bytes) {
    try {
      honoursOf(HonoursFile::over(bytes), seasons);
    } catch (const DataFileFailure& failure) {
      return std::string(failure.what());
    }
    return std::string();
  };
  EXPECT_EQ(faultOfSeasons(
                framedPart("standing", "", standing("1907", "Cubs") + "standing\t1908\tNL\n", 2)),
            "line 5: a standing row has 11 fields, not 2");
  std::string changed = framedPart("standing", "", lines, 3);
  changed[changed.find("1907\tNL") + 5] = 'A';
  EXPECT_NE(faultOfSeasons(changed).find("the part standing does not match its sum"),
            std::string::npos);
  EXPECT_EQ(faultOfSeasons(framedPart("standing", "", lines, 4)),
            "line 7: the part standing ends before its last row");
}

TEST(HonoursFileReading, EveryDamageIsADataFault) {
  const std::string whole = smallFile();
  const std::string size = std::to_string(whole.size());
  const std::string player = "player\tcobbty01\tTy\tCobb\n";
  // The first digit of the sum of the first part, in the table of contents.
  const std::size_t partSum = whole.find('\n', whole.find("part\tplayer")) - 16;
  struct Damage {
    const char* what;
    std::string bytes;
    std::string fault;
  };
  const Damage damages[] = {
      {"empty", "", "empty"},
      {"cut at a line end", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1),
       std::to_string(whole.rfind('\n', whole.size() - 2) + 1) +
           " bytes, where its table of contents says " + size + ": cut short or added to"},
      {"cut in a field", whole.substr(0, whole.size() - 5),
       std::to_string(whole.size() - 5) + " bytes, where its table of contents says " + size +
           ": cut short or added to"},
      {"added to", whole + "player\tx\tY\tZ\n",
       std::to_string(whole.size() + 13) + " bytes, where its table of contents says " + size +
           ": cut short or added to"},
      {"a byte of a part changed", std::string(whole).replace(whole.find("award\tH\t1928"), 1, "A"),
       "line 10: the part award H does not match its sum: changed since it was made"},
      {"a byte of the table of contents changed",
       std::string(whole).replace(partSum, 1, whole[partSum] == '0' ? "1" : "0"),
       "its table of contents does not match its sum: changed since it was made"},
      {"a byte of the end line changed", whole.substr(0, whole.size() - 2) + "x\n",
       "line 15: not the end line \"end\t8\tSUM\" that follows the last part"},
      {"no table of contents", "# honours.tsv\n" + player, "line 2: no table of contents"},
      {"a row too many", framedPart("player", "", player + player, 1),
       "line 5: the part player holds more than its 1 rows"},
      {"a row too few", framedPart("player", "", player, 2),
       "line 5: the part player ends before its last row"},
      {"a row of a field too many", framedPart("player", "", "player\tx01\tA\tB\tC\n", 1),
       "line 4: a player row has 3 fields, not 4"},
      {"a row of a field too few", framedPart("player", "", "player\tx01\tA\n", 1),
       "line 4: a player row has 3 fields, not 2"},
      {"a row of another section", framedPart("player", "", "city\tA\tB\n", 1),
       "line 4: a row of the part player is of no section 'city'"},
      {"a row of another key", framedPart("award", "H", "award\tM\t1927\tA\tR\tB\tr01\n", 1),
       "line 4: a row of the part award H is of 'M'"},
      {"a part of no section", framedPart("team", "", "team\tx\n", 1),
       "line 3: no section is called 'team'"},
      {"a section without its key", framedPart("award", "", "award\tM\t1927\tA\tR\tB\tr01\n", 1),
       "line 3: the part award has no key of its own"},
      {"the players out of order",
       framedPart("player", "", "player\tb\tB\tB\nplayer\ta\tA\tA\n", 2),
       "line 5: the player rows are not in order of id"},
      {"a category the file does not keep",
       framedPart("leader", "era", "leader\tera\t1901\tA\tY\tC\tT\ty01\t1.00\n", 1),
       "line 4: no category the file keeps is called 'era'"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    EXPECT_EQ(faultOf(damage.bytes), damage.fault);
  }
}

// Whatever the byte the file is cut at or changed in, reading it whole is a data fault.
TEST(HonoursFileReading, ACutOrAChangeAnywhereIsAFault) {
  const std::string whole = smallFile();
  ASSERT_EQ(faultOf(whole), "");
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_NE(faultOf(whole.substr(0, length)), "") << "cut to " << length << " bytes";
  for (std::size_t at = 0; at < whole.size(); ++at) {
    for (const char changed : {static_cast<char>(whole[at] ^ 0x01), '\t', '\n', '0'}) {
      if (changed == whole[at])
        continue;
      std::string bytes = whole;
      bytes[at] = changed;
      EXPECT_NE(faultOf(bytes), "") << "byte " << at << " made " << int(changed);
    }
  }
}

TEST(HonoursFileReading, AFaultOfTheFileNamesItsPath) {
  testing::TempDirectory directory;
  const DataDirectory data{directory.path()};
  const std::string path = (directory.path() / "honours.tsv").string();
  const auto faultOfFile = [&] {
    try {
      honoursOf(HonoursFile::open(data), everyHonoursPart());
    } catch (const DataFileFailure& failure) {
      return std::string(failure.what());
    }
    return std::string();
  };
  EXPECT_EQ(faultOfFile(), path + ": cannot be opened: missing");
  directory.write("honours.tsv", smallFile().substr(1));
  EXPECT_EQ(faultOfFile(), path + ": line 1: not the comment that begins the file");
  directory.write("honours.tsv", std::string(kHonoursSizeBound + 1, '#'));
  EXPECT_EQ(faultOfFile(), path + ": larger than " + std::to_string(kHonoursSizeBound) + " bytes");
  directory.write("honours.tsv", smallFile());
  EXPECT_EQ(faultOfFile(), "");
}

}  // namespace
}  // namespace qv
