// The sample data files, written by hand: award records, the index parallel to the master
// award file, and the three text files in their field syntax.
#include "e2e/sample_data.h"

namespace qv::testing {

namespace {
std::string field(std::string_view text, std::size_t width) {
  std::string value(text.substr(0, width));
  value.resize(width, ' ');
  return value;
}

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

const std::vector<std::string> kDataFileNames = {
    "X001.DAT", "X002.DAT", "X003.DAT", "X004.DAT", "X005.DAT", "x006.dat", "X007.dat", "X008.dat",
    "X009.dat", "X010.DAT", "X011.dat", "X012.dat", "X013.dat", "X014.DAT", "X015.DAT", "ball.IDX"};

std::string awardRecord(std::string_view year, std::string_view lastName,
                        std::string_view firstName, char leagueCode, std::string_view team,
                        char awardCode, std::string_view statistic) {
  return field(year, 4) + field(lastName, 12) + field(firstName, 10) + std::string(1, leagueCode) +
         field(team, 8) + std::string(1, awardCode) + field(statistic, 5);
}

SampleData::SampleData() {
  write("X001.DAT", leagueAwards('H', "37", "47"));
  write("X002.DAT", awardRecord("1956", "Newcombe", "Don", 'N', "Bkn", 'C', "27-7") +
                        awardRecord("1958", "Turley", "Bob", 'A', "NY", 'C', "21-7"));
  write("X003.DAT", leagueAwards('B', ".328", ".355"));
  write("X004.DAT", leagueAwards('M', ".323", ".346"));
  write("X005.DAT", leagueAwards('I', "144", "118"));
  write("x006.dat", awardRecord("", "Ruth", "Babe", ' ', "", 'A', "714") +
                        awardRecord("", "Foxx", "Jimmie", ' ', "", 'A', "534") +
                        awardRecord("", "Ott", "Mel", ' ', "", 'A', "511"));
  write("X007.dat", awardRecord("1936", "Cobb", "Ty", ' ', "", 'F', "OF") +
                        awardRecord("1936", "Johnson", "Walter", ' ', "", 'F', "P") +
                        awardRecord("1939", "Gehrig", "Lou", ' ', "", 'F', "1B"));
  write("X008.dat",
        "\"  Most home runs, career ........ 714  Babe Ruth\"\r\n"
        "\"  Highest batting average ....... .367 Ty Cobb\"\r\n"
        "\"  Most wins, pitcher ............ 511  Cy Young\"\r\n");
  write("X009.dat", masterFile());
  write("X010.DAT", awardRecord("1947", "Robinson", "Jackie", 'N', "Bkn", 'R', ".297") +
                        awardRecord("1951", "McDougald", "Gil", 'A', "NY", 'R', ".306"));
  write("X011.dat",
        "1903,Boston,Americans,Pittsbg,Pirates,5-3,\r\n"
        "1927,New York,Yankees,Pittsbg,Pirates,4-0,\r\n"
        "1955,Brooklyn,Dodgers,New York,Yankees,4-3,\r\n");
  write("X012.dat", awardRecord("1955", "Podres", "Johnny", 'N', "Bkn", 'W', "P") +
                        awardRecord("1956", "Larsen", "Don", 'A', "NY", 'W', "P"));
  write("X013.dat",
        "1904,Young,Cy,Boston vs Philadelphia,3-0,\r\n"
        "1922,Robertson,Charlie,Chicago vs Detroit,2-0,\r\n"
        "1956,Larsen (a),Don,New York vs Brooklyn,2-0,\r\n");
  write("X014.DAT", leagueAwards('E', "2.56", "2.43"));
  write("X015.DAT", awardRecord("1950", "Goodman", "Billy", 'A', "Bos", 'B', ".354") +
                        awardRecord("1950", "Kiner", "Ralph", 'N', "Pit", 'H', "47") +
                        awardRecord("1950", "Dropo", "Walt", 'A', "Bos", 'I', "144"));
  write("ball.IDX", indexFile());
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

}  // namespace qv::testing
