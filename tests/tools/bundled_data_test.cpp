// The sixteen data files the build generates, read back through the program's own loaders:
// complete, within their fields, parallel where they must be, and right about well-known
// facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/table_io.h"
#include "data/award_file.h"
#include "data/honours_file.h"
#include "data/leader_categories.h"
#include "data/name_year_index.h"
#include "data/text_field_reader.h"
#include "data_writing/award_writer.h"
#include "make_data_files/bundled_files.h"
#include "make_data_files/cp437_encoding.h"
#include "make_data_files/data_file_maker.h"
#include "support/test_session.h"
#include "viewers/list_catalogue.h"

namespace qv::tools {
namespace {

const DataDirectory kBundled{QUORVANDELLIST_BUNDLED_DATA_DIR};
const std::filesystem::path kTables = QUORVANDELLIST_DATA_TABLES_DIR;

std::string trimmed(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Every record of an award file, read by number as the player search reads them.
std::vector<AwardRecord> recordsOf(std::string_view fileName) {
  const auto path = resolveDataFile(kBundled, fileName);
  const auto size = std::filesystem::file_size(path);
  EXPECT_EQ(size % kAwardRecordLength, 0u) << fileName;
  AwardFile file = openAwardFile(kBundled, fileName);
  checkRecordCount(file);
  std::vector<AwardRecord> records;
  for (int n = 1; n <= static_cast<int>(size / kAwardRecordLength); ++n)
    records.push_back(readAwardRecord(file, n));
  return records;
}

bool printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code != 127;
  });
}

// Groups of `width` fields of a text file, as its viewer reads them.
std::vector<std::vector<std::string>> groupsOf(std::string_view fileName, std::size_t width) {
  TextFieldReader reader = openTextFile(kBundled, fileName);
  std::vector<std::vector<std::string>> groups;
  while (!atEnd(reader)) {
    groups.emplace_back();
    for (std::size_t i = 0; i < width; ++i) groups.back().push_back(readField(reader));
  }
  closeTextFile(reader);
  return groups;
}

struct Shown {
  std::string year, lastName, firstName, league, team, award, statistic;
  bool operator==(const Shown&) const = default;
};

Shown shown(const AwardRecord& r) {
  return {trimmed(fixedView(r.year)),      trimmed(fixedView(r.lastName)),
          trimmed(fixedView(r.firstName)), trimmed(fixedView(r.leagueCode)),
          trimmed(fixedView(r.team)),      trimmed(fixedView(r.awardCode)),
          trimmed(fixedView(r.statistic))};
}

TEST(BundledData, EveryAwardFileHoldsItsTableWholeAndPrintable) {
  for (const AwardFileSource& source : kAwardFiles) {
    SCOPED_TRACE(std::string(source.fileName));
    const std::vector<AwardRecord> records = recordsOf(source.fileName);
    const Table table = readTsv(kTables / std::string(source.table));
    ASSERT_FALSE(records.empty());
    ASSERT_EQ(records.size(), table.rows.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& row = table.rows[i];
      // Nothing cut: each field shows its table text whole, in code page 437.
      const Shown expected{row[0], cp437Encoded(row[1]), cp437Encoded(row[2]),
                           row[3], cp437Encoded(row[4]), row[5],
                           row[6]};
      EXPECT_EQ(shown(records[i]), expected) << "row " << i + 1;
      const std::string bytes(reinterpret_cast<const char*>(&records[i]), kAwardRecordLength);
      EXPECT_TRUE(printable(bytes)) << bytes;
      const int year = std::stoi(expected.year);
      EXPECT_TRUE(year >= 1901 && year <= 1960) << bytes;
    }
  }
}

TEST(BundledData, EachListLoadsWithinTheCapacityOfAwardList) {
  for (std::size_t list = 0; list < kCatalogueSize; ++list) {
    const CatalogueEntry& entry = catalogueEntry(static_cast<CatalogueList>(list));
    const std::string_view secondLetter = secondFilterLetterOf(entry);
    SCOPED_TRACE(std::string(entry.fileName) + " " + entry.filterLetter +
                 std::string(secondLetter));
    AwardList shown;
    loadAwardList(kBundled, entry.fileName, entry.filterField, entry.filterLetter, secondLetter,
                  shown);
    EXPECT_GT(shown.count, 0);
    if (secondLetter.empty())
      continue;
    // Both letters together show every record of the file, and each has records of its own.
    EXPECT_EQ(static_cast<std::size_t>(shown.count), recordsOf(entry.fileName).size());
    AwardList ofSecondLetter;
    loadAwardList(kBundled, entry.fileName, entry.filterField, secondLetter[0], "", ofSecondLetter);
    EXPECT_GT(ofSecondLetter.count, 0);
    EXPECT_LT(ofSecondLetter.count, shown.count);
  }
}

TEST(BundledData, TheMasterFileHoldsEveryAwardByYearAndTheIndexIsParallelToIt) {
  const std::vector<AwardRecord> master = recordsOf(kMasterAwardFile);
  std::vector<Shown> expected;
  for (const AwardFileSource& source : kAwardFiles)
    if (source.inMasterFile)
      for (const AwardRecord& r : recordsOf(source.fileName)) expected.push_back(shown(r));
  std::vector<Shown> actual;
  for (const AwardRecord& r : master) actual.push_back(shown(r));
  EXPECT_TRUE(std::is_sorted(actual.begin(), actual.end(),
                             [](const Shown& a, const Shown& b) { return a.year < b.year; }));
  auto byEverything = [](const Shown& a, const Shown& b) {
    return std::tie(a.year, a.lastName, a.firstName, a.award, a.league, a.statistic) <
           std::tie(b.year, b.lastName, b.firstName, b.award, b.league, b.statistic);
  };
  std::sort(expected.begin(), expected.end(), byEverything);
  std::vector<Shown> sortedActual = actual;
  std::sort(sortedActual.begin(), sortedActual.end(), byEverything);
  EXPECT_EQ(sortedActual, expected);

  NameYearIndex index;
  loadNameYearIndex(kBundled, index);
  ASSERT_EQ(static_cast<std::size_t>(index.entryCount), master.size());
  for (int k = 1; k <= index.entryCount; ++k) {
    const AwardRecord& record = master[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(fixedView(index.entries[k].year), fixedView(record.year)) << k;
    const std::string capitals = plainCapitals(trimmed(fixedView(record.lastName)));
    EXPECT_EQ(trimmed(fixedView(index.entries[k].lastName)), capitals) << k;
    EXPECT_TRUE(std::none_of(capitals.begin(), capitals.end(),
                             [](char c) { return c >= 'a' && c <= 'z'; }));
  }
}

// Awards of one year stand in the master file as the maker puts them: the files in the
// order of kAwardFiles, each file's records in the order of its table.
TEST(BundledData, TheMasterFileKeepsTheMakersOrderWithinAYear) {
  struct Placed {
    std::string year;
    std::size_t file;
    std::size_t row;
    std::string bytes;
  };
  std::vector<Placed> expected;
  for (std::size_t file = 0; file < kAwardFiles.size(); ++file) {
    if (!kAwardFiles[file].inMasterFile)
      continue;
    const std::vector<AwardRecord> records = recordsOf(kAwardFiles[file].fileName);
    for (std::size_t row = 0; row < records.size(); ++row)
      expected.push_back(
          {std::string(fixedView(records[row].year)), file, row, awardRecordBytes(records[row])});
  }
  std::sort(expected.begin(), expected.end(), [](const Placed& a, const Placed& b) {
    return std::tie(a.year, a.file, a.row) < std::tie(b.year, b.file, b.row);
  });
  const std::vector<AwardRecord> master = recordsOf(kMasterAwardFile);
  ASSERT_EQ(master.size(), expected.size());
  for (std::size_t k = 0; k < master.size(); ++k) {
    ASSERT_EQ(awardRecordBytes(master[k]), expected[k].bytes)
        << "record " << k + 1 << " should come from " << kAwardFiles[expected[k].file].fileName
        << " row " << expected[k].row + 1;
  }
}

TEST(BundledData, TheTextFilesHoldTheirTablesWithinTheirFields) {
  for (const TextFileSource& source : textFileSources()) {
    SCOPED_TRACE(std::string(source.fileName));
    const auto groups = groupsOf(source.fileName, source.fieldWidths.size());
    const Table table = readTsv(kTables / std::string(source.table));
    ASSERT_FALSE(groups.empty());
    ASSERT_EQ(groups.size(), table.rows.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
      for (std::size_t f = 0; f < source.fieldWidths.size(); ++f) {
        EXPECT_EQ(groups[i][f], cp437Encoded(table.rows[i][f]));
        EXPECT_LE(groups[i][f].size(), source.fieldWidths[f]) << groups[i][f];
        EXPECT_TRUE(printable(groups[i][f])) << groups[i][f];
      }
  }
}

TEST(BundledData, TheLeadersTextPagesCleanlyInThirteenLines) {
  const auto lines = groupsOf(kLeadersTextFile, 1);
  ASSERT_GT(lines.size(), 39u);
  ASSERT_LE(lines.size(), static_cast<std::size_t>(kLeaderLinesCapacity));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i][0];
    EXPECT_LE(line.size(), kLeaderLineWidth) << line;
    EXPECT_TRUE(printable(line)) << line;
    const bool pageStart = i % 13 == 0;
    EXPECT_EQ(line.find("LEADERS") != std::string::npos, pageStart) << "line " << i + 1;
  }
}

// --- Well-known facts -------------------------------------------------------------------

bool holds(std::string_view fileName, const Shown& fact) {
  for (const AwardRecord& r : recordsOf(fileName)) {
    const Shown s = shown(r);
    if (s.year == fact.year && s.lastName == fact.lastName && s.league == fact.league &&
        s.award == fact.award && (fact.firstName.empty() || s.firstName == fact.firstName) &&
        (fact.team.empty() || s.team == fact.team) &&
        (fact.statistic.empty() || s.statistic == fact.statistic))
      return true;
  }
  return false;
}

std::vector<Shown> ofYear(std::string_view fileName, std::string_view year,
                          std::string_view league) {
  std::vector<Shown> found;
  for (const AwardRecord& r : recordsOf(fileName)) {
    const Shown s = shown(r);
    if (s.year == year && s.league == league)
      found.push_back(s);
  }
  return found;
}

TEST(BundledData, KnowsWellKnownFacts) {
  struct Fact {
    std::string_view fileName;
    Shown record;  // empty first name, team or statistic: not compared
  };
  const Fact facts[] = {
      {"X001.DAT", {"1927", "Ruth", "Babe", "A", "Yankees", "H", "60"}},
      {"X001.DAT", {"1947", "Kiner", "Ralph", "N", "Pirates", "H", "51"}},
      {"X001.DAT", {"1947", "Mize", "Johnny", "N", "Giants", "H", "51"}},
      {"X001.DAT", {"1960", "Banks", "Ernie", "N", "Cubs", "H", "41"}},
      {"X002.DAT", {"1956", "Newcombe", "Don", "N", "Dodgers", "C", ""}},
      {"X002.DAT", {"1959", "Wynn", "Early", "A", "W. Sox", "C", ""}},
      {"X002.DAT", {"1960", "Law", "Vern", "N", "Pirates", "C", ""}},
      {"X003.DAT", {"1941", "Williams", "Ted", "A", "Red Sox", "B", ".406"}},
      {"X003.DAT", {"1902", "Delahanty", "Ed", "A", "Senators", "B", ".376"}},
      {"X003.DAT", {"1910", "Cobb", "Ty", "A", "Tigers", "B", ""}},
      {"X003.DAT", {"1938", "Foxx", "Jimmie", "A", "Red Sox", "B", ".349"}},
      {"X003.DAT", {"1945", "Stirnweiss", "Snuffy", "A", "Yankees", "B", ".309"}},
      {"X003.DAT", {"1924", "Hornsby", "Rogers", "N", "Cards", "B", ".424"}},
      {"X004.DAT", {"1911", "Cobb", "Ty", "A", "Tigers", "M", ""}},
      {"X004.DAT", {"1931", "Frisch", "Frankie", "N", "Cards", "M", ""}},
      {"X004.DAT", {"1960", "Maris", "Roger", "A", "Yankees", "M", ""}},
      {"X005.DAT", {"1930", "Wilson", "Hack", "N", "Cubs", "I", "190"}},
      {"X005.DAT", {"1949", "Stephens", "Vern", "A", "Red Sox", "I", "159"}},
      {"X005.DAT", {"1911", "Wilson", "Chief", "N", "Pirates", "I", "107"}},
      {"X005.DAT", {"1949", "Williams", "Ted", "A", "Red Sox", "I", "159"}},
      {"X006.DAT", {"1935", "Ruth", "Babe", "", "", "A", "714"}},
      {"X006.DAT", {"1960", "Williams", "Ted", "", "", "A", "521"}},
      {"X007.DAT", {"1939", "Gehrig", "Lou", "", "", "F", ""}},
      {"X007.DAT", {"1953", "Bender", "Chief", "", "", "F", ""}},
      {"X010.DAT", {"1947", "Robinson", "Jackie", "N", "Dodgers", "R", "1B"}},
      {"X010.DAT", {"1956", "Aparicio", "Luis", "A", "W. Sox", "R", "SS"}},
      {"X012.DAT", {"1956", "Larsen", "Don", "A", "Yankees", "W", ""}},
      {"X012.DAT", {"1960", "Richardson", "Bobby", "A", "Yankees", "W", ""}},
      {"X014.DAT", {"1960", "Baumann", "Frank", "A", "W. Sox", "E", "2.67"}},
      {"X014.DAT", {"1960", "McCormick", "Mike", "N", "Giants", "E", "2.70"}},
      {"X014.DAT", {"1906", "Brown", "Mordecai", "N", "Cubs", "E", "1.04"}},
      {"X015.DAT", {"1927", "Ruth", "Babe", "A", "Yankees", "H", "60"}},
      {"X015.DAT", {"1941", "Williams", "Ted", "A", "Red Sox", "B", ".406"}},
      // Leaders the official record credits where the databank's figures give another.
      {"X014.DAT", {"1933", "Pearson", "Monte", "A", "Indians", "E", "2.33"}},
      {"X014.DAT", {"1940", "Bonham", "Tiny", "A", "Yankees", "E", "1.90"}},
      {"X014.DAT", {"1947", "Chandler", "Spud", "A", "Yankees", "E", "2.46"}},
      {"X014.DAT", {"1949", "Parnell", "Mel", "A", "Red Sox", "E", "2.77"}},
      {"X014.DAT", {"1943", "Pollet", "Howie", "N", "Cards", "E", "1.75"}},
      {"X014.DAT", {"1945", "Borowy", "Hank", "N", "Cubs", "E", "2.13"}},
      {"X014.DAT", {"1950", "Hearn", "Jim", "N", "Giants", "E", "2.49"}},
      {"X005.DAT", {"1912", "Zimmerman", "Heinie", "N", "Cubs", "I", "98"}},
      {"X009.dat", {"1912", "Zimmerman", "Heinie", "N", "Cubs", "I", "98"}},  // the search
      // Figures the record books of 1960 gave, where later revisions changed them.
      {"X015.DAT", {"1930", "Wilson", "Hack", "N", "Cubs", "I", "190"}},
      {"X009.dat", {"1930", "Wilson", "Hack", "N", "Cubs", "I", "190"}},
      {"X003.DAT", {"1901", "Lajoie", "Nap", "A", "A's", "B", ".422"}},
      {"X015.DAT", {"1901", "Lajoie", "Nap", "A", "A's", "B", ".422"}},
      {"X009.dat", {"1901", "Lajoie", "Nap", "A", "A's", "B", ".422"}},
  };
  for (const Fact& fact : facts)
    EXPECT_TRUE(holds(fact.fileName, fact.record))
        << fact.fileName << " " << fact.record.year << " " << fact.record.lastName;

  // Hack Wilson's 1930 runs batted in are 190 wherever they appear, never the 191 of 1999.
  for (const std::string_view file : {"X005.DAT", "X015.DAT", "X009.dat"}) {
    for (const Shown& s : ofYear(file, "1930", "N")) {
      if (s.award == "I") {
        EXPECT_EQ(s.statistic, "190") << file << " " << s.lastName;
      }
    }
  }

  // One champion where the official record overrules the databank's figures.
  EXPECT_EQ(ofYear("X003.DAT", "1910", "A").size(), 1u);
  const auto champions1919 = ofYear("X003.DAT", "1919", "N");
  ASSERT_EQ(champions1919.size(), 1u);
  EXPECT_EQ(champions1919.front().lastName, "Roush");
  // The Hall of Fame's first class of five, and Tommy Connolly listed once.
  EXPECT_EQ(ofYear("X007.DAT", "1936", "").size(), 5u);
  const auto members = recordsOf("X007.DAT");
  EXPECT_EQ(std::count_if(members.begin(), members.end(),
                          [](const AwardRecord& r) { return shown(r).lastName == "Connolly"; }),
            1);
  std::set<std::pair<std::string, std::string>> names;
  for (const AwardRecord& r : members)
    EXPECT_TRUE(names.insert({shown(r).firstName, shown(r).lastName}).second)
        << shown(r).lastName << " inducted twice";
  // The search finds a player under his last name in capitals.
  NameYearIndex index;
  loadNameYearIndex(kBundled, index);
  int williams1941 = 0;
  for (int k = 1; k <= index.entryCount; ++k)
    williams1941 += fixedView(index.entries[k].year) == "1941" &&
                    fixedView(index.entries[k].lastName) == "WILLIAMS    ";
  EXPECT_EQ(williams1941, 2);  // Ted Williams led the league in home runs and batting
  // The career list: the top 25 and those tied with the 25th, most first.
  const auto careers = recordsOf("X006.DAT");
  EXPECT_GE(careers.size(), 25u);
  EXPECT_EQ(shown(careers.front()).lastName, "Ruth");
  // Nothing after 1960 anywhere.
  for (const AwardRecord& r : recordsOf(kMasterAwardFile)) EXPECT_LE(shown(r).year, "1960");
}

TEST(BundledData, KnowsTheWorldSeriesAndThePerfectGames) {
  const auto series = groupsOf("X011.DAT", 7);
  ASSERT_EQ(series.size(), 57u);  // 1903, then 1905 to 1960
  EXPECT_EQ(series.front(), (std::vector<std::string>{"1903", "Boston", "Americans", "Pitts.",
                                                      "Pirates", "5-3", "A"}));
  EXPECT_EQ(series[1][0], "1905");
  auto ofSeries = [&](std::string_view year) {
    return *std::find_if(series.begin(), series.end(), [&](const auto& s) { return s[0] == year; });
  };
  EXPECT_EQ(ofSeries("1912")[5], "4-3-1");
  EXPECT_EQ(ofSeries("1919")[2], "Reds");
  EXPECT_EQ(ofSeries("1960"), (std::vector<std::string>{"1960", "Pittsburgh", "Pirates", "New York",
                                                        "Yankees", "4-3", "N"}));

  const auto games = groupsOf("X013.DAT", 6);
  ASSERT_EQ(games.size(), 8u);
  EXPECT_EQ(games.front()[0], "1880");
  EXPECT_EQ(games[2], (std::vector<std::string>{"1904", "Young", "Cy", "Boston vs. Philadelphia",
                                                "3-0", "A"}));
  EXPECT_EQ(games[6][1], "Larsen (a)");
  EXPECT_EQ(games[7][1], "Haddix (b)");

  const auto lines = groupsOf("X008.DAT", 1);
  EXPECT_NE(lines[2][0].find("Ty Cobb"), std::string::npos);
  EXPECT_NE(lines[2][0].find("Babe Ruth         714"), std::string::npos);
  // Careers with the same figure share a place: Alexander and Mathewson won 373 each.
  const auto alexander = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
    return line[0].starts_with(" 3 Pete Alexander    373");
  });
  ASSERT_NE(alexander, lines.end());
  ASSERT_NE(alexander + 1, lines.end());
  EXPECT_TRUE((*(alexander + 1))[0].starts_with(" 3 C. Mathewson      373"))
      << (*(alexander + 1))[0];
}

TEST(BundledData, MakingTheFilesAgainGivesTheSameBytes) {
  qv::testing::TempDirectory directory;
  const auto again = directory.path() / "data";
  makeDataFiles(kTables, again);
  int files = 0;
  for (const auto& made : std::filesystem::directory_iterator(again)) {
    std::ifstream a(made.path(), std::ios::binary),
        b(kBundled.path / made.path().filename(), std::ios::binary);
    const std::string first((std::istreambuf_iterator<char>(a)), {});
    const std::string second((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(first, second) << made.path().filename();
    ++files;
  }
  EXPECT_EQ(files, static_cast<int>(kDataFiles.size() + kPrintingDataFiles.size()));
}

// --- The honours file ---------------------------------------------------------------------

using Rows = std::vector<std::vector<std::string>>;

// The rows of every part of the honours file, read through its reader, each its section's
// name and then its fields.
Rows honoursFileRows() {
  const HonoursFile file = HonoursFile::open(kBundled);
  Rows rows;
  for (const HonoursPart& part : file.parts()) {
    const HonoursRows read = file.rows(part);
    for (std::size_t r = 0; r < read.size(); ++r) {
      std::vector<std::string>& row = rows.emplace_back(1, std::string(part.section->name));
      for (const std::string_view field : read[r]) row.emplace_back(field);
    }
  }
  return rows;
}

TEST(BundledData, TheHonoursFileHoldsEveryPartWholeAndEveryPlayerItNames) {
  const auto size =
      std::filesystem::file_size(kBundled.path / std::string(data_file::kHonours.listed));
  // Each category it keeps adds a part; the file stays well within its reader's bound.
  EXPECT_LT(size, kHonoursSizeBound / 2);
  const HonoursFile file = HonoursFile::open(kBundled);
  // Every section has its parts, in the order of the file's description.
  std::size_t section = 0;
  for (const HonoursPart& part : file.parts()) {
    while (section < kHonoursSections.size() && kHonoursSections[section] != part.section)
      ++section;
    ASSERT_LT(section, kHonoursSections.size()) << part.section->name << " out of order";
  }
  for (const HonoursSection* s : kHonoursSections) {
    EXPECT_TRUE(std::any_of(file.parts().begin(), file.parts().end(), [s](const HonoursPart& part) {
      return part.section == s;
    })) << s->name;
  }
  const Rows rows = honoursFileRows();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> players, named;
  std::set<std::vector<std::string>> awardKeys;
  for (const auto& row : rows) {
    const HonoursSection& s = *honoursSectionNamed(row[0]);
    ASSERT_EQ(row.size(), s.columns.size() + 1) << row[0] << " " << row[1];
    if (&s == &honours_section::kPlayer)
      players.insert(row[1]);
    else if (const std::size_t id = columnOf(s, "player_id"); id < s.columns.size())
      named.insert(row[1 + id]);
    if (&s == &honours_section::kAward) {
      EXPECT_TRUE(awardKeys.insert({row.begin() + 1, row.end() - 1}).second)
          << "an award record twice: " << row[2] << " " << row[4];
    }
  }
  EXPECT_EQ(players, named);
  // Every leader category that only the file keeps has its part, and no other.
  for (const LeaderCategory& category : kLeaderCategories)
    EXPECT_EQ(file.part(honours_section::kLeader, category.code) != nullptr,
              keptInHonoursFile(category))
        << category.code;
}

// Known answers of the record books of 1960, in the honours file and in the screens' files.
TEST(BundledData, KnowsTheNewListsAndTheRecordBooksOf1960) {
  struct KnownAnswer {
    std::string_view file;
    std::vector<std::string> fields;  // a row's first fields; of the leaders text, a part
  };
  const KnownAnswer answers[] = {
      {"honours.tsv",
       {"leader", "wins", "1945", "A", "Newhouser", "Hal", "Tigers", "newhoha01", "25"}},
      {"honours.tsv",
       {"leader", "wins", "1913", "A", "Johnson", "Walter", "Senators", "johnswa01", "36"}},
      {"honours.tsv",
       {"leader", "wins", "1916", "N", "Alexander", "Pete", "Phillies", "alexape01", "33"}},
      // Waddell's 343 of the record books, not the 349 of later research.
      {"honours.tsv",
       {"leader", "strikeouts", "1904", "A", "Waddell", "Rube", "A's", "wadderu01", "343"}},
      // Ruth's .847 of 1920, the slugging record until 2001, not the .849 of a later revision.
      {"honours.tsv",
       {"leader", "slugging", "1920", "A", "Ruth", "Babe", "Yankees", "ruthba01", ".847"}},
      // Tied seasons: both pitchers are leaders.
      {"honours.tsv", {"leader", "wins", "1907", "A", "Joss", "Addie", "Naps", "jossad01", "27"}},
      {"honours.tsv", {"leader", "wins", "1907", "A", "White", "Doc", "W. Sox", "whitedo01", "27"}},
      {"honours.tsv",
       {"leader", "strikeouts", "1939", "N", "Passeau", "Claude", "Cubs", "passecl01", "137"}},
      {"honours.tsv",
       {"leader", "strikeouts", "1939", "N", "Walters", "Bucky", "Reds", "waltebu01", "137"}},
      {"honours.tsv", {"pennant", "1954", "N", "Giants", "97", "57"}},
      {"honours.tsv", {"pennant", "1959", "A", "W. Sox", "94", "60"}},
      {"honours.tsv", {"perfect_game", "1917", "Shore", "shoreer01"}},
      {"honours.tsv", {"career", "hits", "1", "cobbty01", "4191"}},
      {"honours.tsv", {"career", "batting_average", "1", "cobbty01", ".367"}},
      {"honours.tsv", {"career", "runs_batted_in", "1", "ruthba01", "2209"}},
      {"honours.tsv", {"career", "runs_batted_in", "2", "gehrilo01", "1990"}},
      // No source gives the record books of 1960's figure: the databank's stands.
      {"honours.tsv", {"career", "strikeouts", "1", "johnswa01", "3509"}},
      {"honours.tsv", {"player", "wardjo01", "Monte", "Ward"}},
      {"honours.tsv", {"nickname", "W. Sox", "White Sox"}},
      {"X013.DAT", {"1917", "Shore", "Ernie", "Boston vs. Washington", "4-0", "A"}},
      {"X008.DAT", {" 1 Ty Cobb          .367    1 Ty Cobb         4,191    1 Babe Ruth"}},
      // Ruth's runs batted in as the record stood until 1976, in the columns of the screen.
      {"X008.DAT", {" 1 Babe Ruth       2,209    1 Ty Cobb         2,247    1 Tris Speaker"}},
  };
  const Rows honours = honoursFileRows();
  const Rows perfectGames = groupsOf("X013.DAT", 6);
  const Rows leaders = groupsOf("X008.DAT", 1);
  for (const KnownAnswer& answer : answers) {
    const Rows& rows = answer.file == "honours.tsv" ? honours
                       : answer.file == "X013.DAT"  ? perfectGames
                                                    : leaders;
    const bool found = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
      if (answer.file == "X008.DAT")
        return row[0].find(answer.fields[0]) != std::string::npos;
      return row.size() >= answer.fields.size() &&
             std::equal(answer.fields.begin(), answer.fields.end(), row.begin());
    });
    EXPECT_TRUE(found) << answer.file << ": " << answer.fields[0] << " "
                       << (answer.fields.size() > 1 ? answer.fields[1] : "");
  }
  // Nothing of Cobb's or Ruth's careers shows the databank's revised figures.
  for (const auto& line : leaders) {
    EXPECT_EQ(line[0].find("4,189"), std::string::npos) << line[0];
    EXPECT_EQ(line[0].find("Ty Cobb          .366"), std::string::npos) << line[0];
    EXPECT_EQ(line[0].find("2,217"), std::string::npos) << line[0];
  }
  // One pennant winner for each league and season.
  std::set<std::pair<std::string, std::string>> pennants;
  for (const auto& row : honours)
    if (row[0] == "pennant") {
      EXPECT_TRUE(pennants.insert({row[1], row[2]}).second) << row[1] << " " << row[2];
    }
  EXPECT_EQ(pennants.size(), 120u);
}

}  // namespace
}  // namespace qv::tools
