// The sixteen data files and the printing's files beside them: their names, the layout of an
// award record, the widths of the text fields and how many entries the program holds of
// each. The loaders, the failure screen, the data-file maker, the build and the tests all
// take them from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

// A data file under the name the program opens it by, and under the name the failure
// screen lists and the build writes. Some differ in letter case ("x006.dat" beside
// "X006.DAT"); the program finds a file whatever the case of its name.
struct DataFileName {
  std::string_view opened;
  std::string_view listed;
};

// The build reads the listed names from these lines (tools/CMakeLists.txt): one a line.
namespace data_file {
inline constexpr DataFileName kHomeRunLeaders{"X001.DAT", "X001.DAT"};
inline constexpr DataFileName kCyYoungAward{"X002.DAT", "X002.DAT"};
inline constexpr DataFileName kBattingChampions{"X003.DAT", "X003.DAT"};
inline constexpr DataFileName kMostValuablePlayers{"X004.DAT", "X004.DAT"};
inline constexpr DataFileName kRbiLeaders{"X005.DAT", "X005.DAT"};
inline constexpr DataFileName kCareerHomeRunLeaders{"x006.dat", "X006.DAT"};
inline constexpr DataFileName kHallOfFame{"X007.dat", "X007.DAT"};
inline constexpr DataFileName kAllTimeLeaders{"X008.dat", "X008.DAT"};
inline constexpr DataFileName kMasterAwards{"X009.dat", "X009.DAT"};
inline constexpr DataFileName kRookiesOfTheYear{"X010.DAT", "X010.DAT"};
inline constexpr DataFileName kWorldSeriesResults{"X011.dat", "X011.DAT"};
inline constexpr DataFileName kWorldSeriesMvps{"X012.dat", "X012.DAT"};
inline constexpr DataFileName kPerfectGames{"X013.dat", "X013.DAT"};
inline constexpr DataFileName kEraLeaders{"X014.DAT", "X014.DAT"};
inline constexpr DataFileName kMajorLeagueLeaders{"X015.DAT", "X015.DAT"};
inline constexpr DataFileName kNameYearIndex{"ball.IDX", "BAll.IDX"};
inline constexpr DataFileName kHonours{"honours.tsv", "honours.tsv"};
inline constexpr DataFileName kCards{"cards.tsv", "cards.tsv"};
inline constexpr DataFileName kCardsIndex{"cards.idx", "cards.idx"};
}  // namespace data_file

// The files beside them that the printing commands alone read: the honours file and the
// players' cards with their index.
inline constexpr std::array<DataFileName, 3> kPrintingDataFiles = {
    data_file::kHonours, data_file::kCards, data_file::kCardsIndex};

// All sixteen, in the order of the failure screen's list. The printing's files beside them
// are not among them.
inline constexpr std::array<DataFileName, 16> kDataFiles = {
    data_file::kHomeRunLeaders,     data_file::kCyYoungAward,
    data_file::kBattingChampions,   data_file::kMostValuablePlayers,
    data_file::kRbiLeaders,         data_file::kCareerHomeRunLeaders,
    data_file::kHallOfFame,         data_file::kAllTimeLeaders,
    data_file::kMasterAwards,       data_file::kRookiesOfTheYear,
    data_file::kWorldSeriesResults, data_file::kWorldSeriesMvps,
    data_file::kPerfectGames,       data_file::kEraLeaders,
    data_file::kMajorLeagueLeaders, data_file::kNameYearIndex,
};

// An award record: year, last name, first name, league code, team, award code and
// statistic, each of fixed width, with no separators. The codes are one byte each.
inline constexpr std::size_t kYearWidth = 4;
inline constexpr std::size_t kLastNameWidth = 12;
inline constexpr std::size_t kFirstNameWidth = 10;
inline constexpr std::size_t kTeamWidth = 8;
inline constexpr std::size_t kStatisticWidth = 5;
inline constexpr int kAwardRecordLength = 41;
static_assert(kYearWidth + kLastNameWidth + kFirstNameWidth + 1 + kTeamWidth + 1 +
                      kStatisticWidth ==
                  kAwardRecordLength,
              "the seven fields fill the record");

// An award list shows a record's codes in wider columns, and holds the World Series
// results in its seven columns too.
inline constexpr std::size_t kLeagueColumnWidth = 8;
inline constexpr std::size_t kAwardColumnWidth = 5;
inline constexpr std::array<std::size_t, 7> kWorldSeriesFieldWidths = {
    kYearWidth, kLastNameWidth,    kFirstNameWidth, kLeagueColumnWidth,
    kTeamWidth, kAwardColumnWidth, kStatisticWidth};

// A perfect game's six items, each within the room before the next column of the table;
// the sixth is read but not shown.
inline constexpr std::array<std::size_t, 6> kPerfectGamesFieldWidths = {9, 14, 9, 24, 14, 5};

// The all-time leaders text: ready-made display lines.
inline constexpr std::size_t kLeaderLineWidth = 78;

// How much the program holds, in tables created once at start-up. An index entry holds
// the year and last name of one record of the master award file, at the record's widths.
inline constexpr int kIndexCapacity = 2000;
inline constexpr int kAwardListCapacity = 300;                   // rows of an award list
inline constexpr int kWorldSeriesCapacity = kAwardListCapacity;  // they share the list
inline constexpr int kLeaderLinesCapacity = 50;

// The most bytes a data file may hold; a larger one is damaged, and is never read. No award
// file holds more records than the master award file, one for each index entry; a text
// file gets room to spare beyond the index's 2000 entries of one short line each.
inline constexpr std::size_t kAwardFileSizeBound = std::size_t{kIndexCapacity} * kAwardRecordLength;
inline constexpr std::size_t kTextFileSizeBound = std::size_t{kIndexCapacity} * 64;

}  // namespace qv
