// The sample data files, written by hand: award records, the index parallel to the master
// award file, and the three text files in their field syntax.
#include "support/sample_data.h"

#include <cctype>

#include "data/data_files.h"
#include "support/award_records.h"

namespace qv::testing {

namespace {

// The master award file and its index come from one list, so that they stay parallel.
struct MasterEntry {
  const char* year;
  const char* lastName;
  const char* firstName;
  char league;
  const char* team;
  char award;
  const char* statistic;
};

constexpr MasterEntry kMaster[] = {
    {"1927", "Ruth", "Babe", 'A', "NY", 'H', "60"},
    {"1930", "Wilson", "Hack", 'N', "Chi", 'I', "191"},
    {"1936", "Ruth", "Babe", ' ', "", 'F', "OF"},
    {"1941", "Williams", "Ted", 'A', "Bos", 'B', ".406"},
    {"1941", "DiMaggio", "Joe", 'A', "NY", 'M', ".357"},
    {"1949", "Robinson", "Jackie", 'N', "Bkn", 'M', ".342"},
    {"1956", "Newcombe", "Don", 'N', "Bkn", 'C', "27-7"},
    {"1956", "Larsen", "Don", 'A', "NY", 'W', "1-0"},
};

std::string masterFile() {
  std::string bytes;
  for (const MasterEntry& e : kMaster) {
    bytes += awardRecord(e.year, e.lastName, e.firstName, e.league, e.team, e.award, e.statistic);
  }
  return bytes;
}

std::string indexFile() {
  std::string bytes;
  for (const MasterEntry& e : kMaster) {
    std::string name = e.lastName;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bytes += std::string(e.year) + "," + name + "\r\n";
  }
  return bytes;
}

// Two records per league of one award file.
std::string leagueAwards(char award, const char* americanStatistic, const char* nationalStatistic) {
  return awardRecord("1950", "Dropo", "Walt", 'A', "Bos", award, americanStatistic) +
         awardRecord("1950", "Kiner", "Ralph", 'N', "Pit", award, nationalStatistic) +
         awardRecord("1951", "Zernial", "Gus", 'A', "Phi", award, americanStatistic) +
         awardRecord("1951", "Musial", "Stan", 'N', "StL", award, nationalStatistic);
}
}  // namespace

void writeSampleData(const TempDirectory& directory) {
  using namespace data_file;
  // Each file under the name the program opens it by.
  const auto write = [&directory](const DataFileName& file, const std::string& bytes) {
    directory.write(std::string(file.opened), bytes);
  };
  write(kHomeRunLeaders, leagueAwards('H', "37", "47"));
  write(kCyYoungAward, awardRecord("1956", "Newcombe", "Don", 'N', "Bkn", 'C', "27-7") +
                           awardRecord("1958", "Turley", "Bob", 'A', "NY", 'C', "21-7"));
  write(kBattingChampions, leagueAwards('B', ".328", ".355"));
  write(kMostValuablePlayers, leagueAwards('M', ".323", ".346"));
  write(kRbiLeaders, leagueAwards('I', "144", "118"));
  write(kCareerHomeRunLeaders, awardRecord("", "Ruth", "Babe", ' ', "", 'A', "714") +
                                   awardRecord("", "Foxx", "Jimmie", ' ', "", 'A', "534") +
                                   awardRecord("", "Ott", "Mel", ' ', "", 'A', "511"));
  write(kHallOfFame, awardRecord("1936", "Cobb", "Ty", ' ', "", 'F', "OF") +
                         awardRecord("1936", "Johnson", "Walter", ' ', "", 'F', "P") +
                         awardRecord("1939", "Gehrig", "Lou", ' ', "", 'F', "1B"));
  write(kAllTimeLeaders,
        "\"  Most home runs, career ........ 714  Babe Ruth\"\r\n"
        "\"  Highest batting average ....... .367 Ty Cobb\"\r\n"
        "\"  Most wins, pitcher ............ 511  Cy Young\"\r\n");
  write(kMasterAwards, masterFile());
  write(kRookiesOfTheYear, awardRecord("1947", "Robinson", "Jackie", 'N', "Bkn", 'R', ".297") +
                               awardRecord("1951", "McDougald", "Gil", 'A', "NY", 'R', ".306"));
  write(kWorldSeriesResults,
        "1903,Boston,Americans,Pittsbg,Pirates,5-3,\r\n"
        "1912,Boston,Red Sox,New York,Giants,4-3-1,\r\n"
        "1927,New York,Yankees,Pittsbg,Pirates,4-0,\r\n"
        "1955,Brooklyn,Dodgers,New York,Yankees,4-3,\r\n");
  write(kWorldSeriesMvps, awardRecord("1955", "Podres", "Johnny", 'N', "Bkn", 'W', "P") +
                              awardRecord("1956", "Larsen", "Don", 'A', "NY", 'W', "P"));
  write(kPerfectGames,
        "1904,Young,Cy,Boston vs Philadelphia,3-0,\r\n"
        "1922,Robertson,Charlie,Chicago vs Detroit,2-0,\r\n"
        "1956,Larsen (a),Don,New York vs Brooklyn,2-0,\r\n");
  write(kEraLeaders, leagueAwards('E', "2.56", "2.43"));
  write(kMajorLeagueLeaders, awardRecord("1950", "Goodman", "Billy", 'A', "Bos", 'B', ".354") +
                                 awardRecord("1950", "Kiner", "Ralph", 'N', "Pit", 'H', "47") +
                                 awardRecord("1950", "Dropo", "Walt", 'A', "Bos", 'I', "144"));
  write(kNameYearIndex, indexFile());
}

SampleData::SampleData() {
  writeSampleData(directory_);
}

std::vector<std::string> SampleData::arguments() const {
  return {"--data-dir", path().string()};
}

void SampleData::write(const std::string& name, const std::string& bytes) const {
  directory_.write(name, bytes);
}

void SampleData::remove(const std::string& name) const {
  std::filesystem::remove(path() / name);
}

void writeFortyAwardsOf1950(const SampleData& data) {
  std::string master;
  std::string index;
  for (int n = 1; n <= 40; ++n) {
    master += awardRecord("1950", "SMITH", "JOHN", 'A', "YANKEES", 'M', std::to_string(n));
    index += "1950,SMITH\r\n";
  }
  data.write(std::string(data_file::kMasterAwards.opened), master);
  data.write(std::string(data_file::kNameYearIndex.opened), index);
}

}  // namespace qv::testing
