// The printing's sample data: the sample's award files, its own master award file and index
// of awkward names, and the honours file made from the same table by the honours writer.
#include "printing/printing_fixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/award_kinds.h"
#include "data/data_files.h"
#include "data_writing/honours_writer.h"

namespace qv::testing {

namespace {
namespace section = honours_section;
using Row = std::vector<std::string>;

// The honours file's rows that no award record gives: the leaders and the honours only it
// keeps, the triple crowns, the pennant winners, the standings, the perfect games' pitchers
// and clubs, the all-time leaders as rows, and the players of these whom no award names.
const std::vector<Row> kLeaders = {
    {"hits", "1950", "A", "Kell", "George", "Tigers", "kellge01", "218"},
    {"hits", "1950", "N", "Snider", "Duke", "Dodgers", "snidedu01", "199"},
    {"runs", "1950", "A", "DiMaggio", "Dom", "Red Sox", "dimagdo01", "131"},
    {"runs", "1950", "N", "Torgeson", "Earl", "Braves", "torgeea01", "120"},
    {"doubles", "1950", "A", "Kell", "George", "Tigers", "kellge01", "56"},
    {"doubles", "1950", "N", "Ennis", "Del", "Phillies", "ennisde01", "34"},
    {"triples", "1950", "A", "Doerr", "Bobby", "Red Sox", "doerrbo01", "11"},
    {"triples", "1950", "A", "Evers", "Hoot", "Tigers", "everho01", "11"},
    {"triples", "1950", "A", "Mitchell", "Dale", "Indians", "mitchda01", "11"},
    {"triples", "1950", "N", "Ashburn", "Richie", "Phillies", "ashburi01", "14"},
    {"stolen-bases", "1950", "A", "DiMaggio", "Dom", "Red Sox", "dimagdo01", "15"},
    {"stolen-bases", "1950", "N", "Jethroe", "Sam", "Braves", "jethrsa01", "35"},
    {"walks", "1950", "A", "Yost", "Eddie", "Senators", "yosted01", "141"},
    {"walks", "1950", "N", "Stanky", "Eddie", "Giants", "stanked01", "144"},
    {"total-bases", "1950", "A", "Dropo", "Walt", "Red Sox", "dropowa01", "326"},
    {"total-bases", "1950", "N", "Snider", "Duke", "Dodgers", "snidedu01", "343"},
    {"slugging", "1950", "A", "DiMaggio", "Joe", "Yankees", "dimagjo01", ".585"},
    {"slugging", "1950", "N", "Kiner", "Ralph", "Pirates", "kinerra01", ".590"},
    {"wins", "1945", "A", "Newhouser", "Hal", "Tigers", "newhoha01", "25"},
    {"wins", "1950", "A", "Lemon", "Bob", "Indians", "lemonbo01", "23"},
    {"wins", "1950", "N", "Spahn", "Warren", "Braves", "spahnwa01", "21"},
    {"strikeouts", "1945", "A", "Newhouser", "Hal", "Tigers", "newhoha01", "212"},
    {"strikeouts", "1950", "N", "Spahn", "Warren", "Braves", "spahnwa01", "191"},
    {"winning-percentage", "1950", "A", "Raschi", "Vic", "Yankees", "raschvi01", ".724"},
    {"winning-percentage", "1950", "N", "Maglie", "Sal", "Giants", "maglisa01", ".818"},
    {"shutouts", "1950", "A", "Houtteman", "Art", "Tigers", "houttar01", "4"},
    {"shutouts", "1950", "N", "Jansen", "Larry", "Giants", "jansela01", "5"},
    {"complete-games", "1950", "A", "Lemon", "Bob", "Indians", "lemonbo01", "22"},
    {"complete-games", "1950", "N", "Bickford", "Vern", "Braves", "bickfve01", "27"},
    {"innings", "1950", "A", "Lemon", "Bob", "Indians", "lemonbo01", "288"},
    {"innings", "1950", "N", "Bickford", "Vern", "Braves", "bickfve01", "311.2"},
};
const std::vector<Row> kGoldGloves = {
    {"gold-glove", "1957", "A", "Shantz", "Bobby", "Yankees", "shantbo01", "P"},
    {"gold-glove", "1957", "N", "Mays", "Willie", "Giants", "mayswi01", "CF"},
    {"gold-glove", "1958", "A", "Lollar", "Sherm", "W. Sox", "lollash01", "C"},
};
const std::vector<Row> kTripleCrowns = {
    {"batting", "1937", "N", "Medwick", "Joe", "Cards", "medwijo01", ".374", "31", "154",
     "home-runs"},
    {"batting", "1942", "A", "Williams", "Ted", "Red Sox", "willite01", ".356", "36", "137", ""},
    {"pitching", "1945", "A", "Newhouser", "Hal", "Tigers", "newhoha01", "25", "212", "1.81", ""},
};
// The standings of two seasons, and one of before 1901 that no list shows.
const std::vector<Row> kStandings = {
    {"1890", "NL", "1", "BRO", "Brooklyn", "Bridegrooms", "86", "43", "2", "0", "yes"},
    {"1908", "NL", "1", "CHN", "Chicago", "Cubs", "99", "55", "4", "0", "yes"},
    {"1908", "NL", "2", "NY1", "New York", "Giants", "98", "56", "3", "1", "no"},
    {"1908", "NL", "2", "PIT", "Pittsburgh", "Pirates", "98", "56", "1", "1", "no"},
    {"1950", "AL", "1", "NYA", "New York", "Yankees", "98", "56", "1", "0", "yes"},
    {"1950", "AL", "2", "DET", "Detroit", "Tigers", "95", "59", "3", "3", "no"},
};
const std::vector<Row> kPennants = {
    {"1950", "A", "Yankees", "98", "56"},
    {"1950", "N", "Phillies", "91", "63"},
};
const std::vector<Row> kPerfectGames = {
    {"1904", "Young", "youngcy01", "BOS", "PHA"},
    {"1922", "Robertson", "roberch01", "CHA", "DET"},
    {"1956", "Larsen", "larsedo01", "NYA", "BRO"},
};
const std::vector<Row> kCareers = {
    {"home_runs", "1", "ruthba01", "714"},
    {"batting_average", "1", "cobbty01", ".367"},
    {"wins", "1", "youngcy01", "511"},
};
const std::map<std::string, Row> kOtherPlayers = {
    {"youngcy01", {"Cy", "Young"}},      {"roberch01", {"Charlie", "Robertson"}},
    {"lemonbo01", {"Bob", "Lemon"}},     {"spahnwa01", {"Warren", "Spahn"}},
    {"kellge01", {"George", "Kell"}},    {"snidedu01", {"Duke", "Snider"}},
    {"dimagdo01", {"Dom", "DiMaggio"}},  {"torgeea01", {"Earl", "Torgeson"}},
    {"doerrbo01", {"Bobby", "Doerr"}},   {"everho01", {"Hoot", "Evers"}},
    {"mitchda01", {"Dale", "Mitchell"}}, {"ashburi01", {"Richie", "Ashburn"}},
    {"jethrsa01", {"Sam", "Jethroe"}},   {"yosted01", {"Eddie", "Yost"}},
    {"stanked01", {"Eddie", "Stanky"}},  {"raschvi01", {"Vic", "Raschi"}},
    {"maglisa01", {"Sal", "Maglie"}},    {"houttar01", {"Art", "Houtteman"}},
    {"jansela01", {"Larry", "Jansen"}},  {"bickfve01", {"Vern", "Bickford"}},
    {"dimagjo01", {"Joe", "DiMaggio"}},  {"ennisde01", {"Del", "Ennis"}},
    {"mayswi01", {"Willie", "Mays"}},    {"medwijo01", {"Joe", "Medwick"}},
    {"shantbo01", {"Bobby", "Shantz"}},  {"lollash01", {"Sherm", "Lollar"}},
};
const std::map<std::string, std::string> kNicknames = {
    {"NY", "Yankees"},          {"Yankees", "Yankees"}, {"Bos", "Red Sox"},
    {"Red Sox", "Red Sox"},     {"Pit", "Pirates"},     {"Pirates", "Pirates"},
    {"Phi", "Athletics"},       {"A's", "Athletics"},   {"StL", "Cardinals"},
    {"Cards", "Cardinals"},     {"Bkn", "Dodgers"},     {"Dodgers", "Dodgers"},
    {"Chi", "White Sox"},       {"Det", "Tigers"},      {"Tigers", "Tigers"},
    {"Indians", "Indians"},     {"Braves", "Braves"},   {"Phillies", "Phillies"},
    {"Americans", "Americans"}, {"Giants", "Giants"},   {"W. Sox", "White Sox"},
};
const std::map<std::string, std::string> kCities = {
    {"Pittsbg", "Pittsburgh"},        {"Boston", "Boston"},   {"New York", "New York"},
    {"Brooklyn", "Brooklyn"},         {"Chicago", "Chicago"}, {"Detroit", "Detroit"},
    {"Philadelphia", "Philadelphia"},
};

// The clubs, in order of league, city and first season, and their franchises: a club under
// two nicknames (the Yankees), one under two cities (the Dodgers), a franchise of two clubs
// of one nickname (the Braves) and a city of three clubs (New York).
const std::vector<Row> kClubs = {
    {"BOS", "BOS", "AL", "1901", "1907", "Boston", "Americans"},
    {"BOS", "BOS", "AL", "1908", "1960", "Boston", "Red Sox"},
    {"CHA", "CHW", "AL", "1901", "1960", "Chicago", "White Sox"},
    {"CLE", "CLE", "AL", "1915", "1960", "Cleveland", "Indians"},
    {"DET", "DET", "AL", "1901", "1960", "Detroit", "Tigers"},
    {"NYA", "NYY", "AL", "1903", "1912", "New York", "Highlanders"},
    {"NYA", "NYY", "AL", "1913", "1960", "New York", "Yankees"},
    {"PHA", "OAK", "AL", "1901", "1954", "Philadelphia", "Athletics"},
    {"BSN", "ATL", "NL", "1941", "1952", "Boston", "Braves"},
    {"BRO", "LAD", "NL", "1914", "1931", "Brooklyn", "Robins"},
    {"BRO", "LAD", "NL", "1932", "1957", "Brooklyn", "Dodgers"},
    {"LAN", "LAD", "NL", "1958", "1960", "Los Angeles", "Dodgers"},
    {"ML1", "ATL", "NL", "1953", "1960", "Milwaukee", "Braves"},
    {"NY1", "SFG", "NL", "1901", "1957", "New York", "Giants"},
    {"PHI", "PHI", "NL", "1901", "1960", "Philadelphia", "Phillies"},
    {"PIT", "PIT", "NL", "1901", "1960", "Pittsburgh", "Pirates"},
    {"SLN", "STL", "NL", "1901", "1960", "St. Louis", "Cardinals"},
};
const std::vector<Row> kFranchises = {
    {"ATL", "Atlanta", "Braves"},        {"BOS", "Boston", "Red Sox"},
    {"CHW", "Chicago", "White Sox"},     {"CLE", "Cleveland", "Indians"},
    {"DET", "Detroit", "Tigers"},        {"LAD", "Los Angeles", "Dodgers"},
    {"NYY", "New York", "Yankees"},      {"OAK", "Oakland", "Athletics"},
    {"PHI", "Philadelphia", "Phillies"}, {"PIT", "Pittsburgh", "Pirates"},
    {"SFG", "San Francisco", "Giants"},  {"STL", "St. Louis", "Cardinals"},
};

// The award records of the printing's data directory: the sample's award files and the
// printing's own master award file.
std::vector<SampleAward> printingAwards() {
  std::vector<SampleAward> awards;
  for (const SampleAward& a : sampleAwards()) {
    if (a.file.opened != data_file::kMasterAwards.opened)
      awards.push_back(a);
  }
  const auto master = printingMasterAwards();
  awards.insert(awards.end(), master.begin(), master.end());
  return awards;
}

std::vector<HonoursPartRows> awardParts(const std::vector<SampleAward>& awards) {
  std::vector<HonoursAwardRecord> records;
  for (const SampleAward& a : awards)
    records.push_back({a.award, std::string(a.year),
                       a.league == ' ' ? "" : std::string(1, a.league), std::string(a.lastName),
                       std::string(a.firstName), std::string(a.playerId)});
  return honoursAwardParts(records);
}

HonoursPartRows playerPart(const std::vector<SampleAward>& awards) {
  std::map<std::string, Row> players = kOtherPlayers;
  for (const SampleAward& a : awards)
    players.try_emplace(std::string(a.playerId),
                        Row{std::string(a.firstName), std::string(a.lastName)});
  HonoursPartRows part{&section::kPlayer, "", {}};
  for (const auto& [id, names] : players) part.rows.push_back({id, names[0], names[1]});
  return part;
}

HonoursPartRows spellingPart(const HonoursSection& s,
                             const std::map<std::string, std::string>& full) {
  HonoursPartRows part{&s, "", {}};
  for (const auto& [shown, spelled] : full) part.rows.push_back({shown, spelled});
  return part;
}
}  // namespace

std::string printingHonours() {
  const std::vector<SampleAward> awards = printingAwards();
  std::vector<HonoursPartRows> parts{playerPart(awards)};
  for (HonoursPartRows& part : awardParts(awards)) parts.push_back(std::move(part));
  for (const LeaderCategory& category : kLeaderCategories) {
    if (!keptInHonoursFile(category))
      continue;
    HonoursPartRows& part =
        parts.emplace_back(HonoursPartRows{&section::kLeader, std::string(category.code), {}});
    for (const Row& row : kLeaders) {
      if (row[0] == category.code)
        part.rows.push_back(row);
    }
  }
  parts.push_back({&section::kHonour, "gold-glove", kGoldGloves});
  parts.push_back({&section::kTripleCrown, "", kTripleCrowns});
  parts.push_back({&section::kPennant, "", kPennants});
  parts.push_back({&section::kStanding, "", kStandings});
  parts.push_back({&section::kPerfectGame, "", kPerfectGames});
  parts.push_back({&section::kCareer, "", kCareers});
  parts.push_back(spellingPart(section::kNickname, kNicknames));
  parts.push_back(spellingPart(section::kCity, kCities));
  parts.push_back({&section::kClub, "", kClubs});
  parts.push_back({&section::kFranchise, "", kFranchises});
  return honoursFileBytes(parts, "# honours.tsv of the printing's sample data");
}

PrintingData::PrintingData() {
  writeMasterFile(directory(), printingMasterAwards());
  write(std::string(data_file::kHonours.opened), printingHonours());
  // The results and games with their leagues, as the bundled files hold them.
  write(std::string(data_file::kWorldSeriesResults.opened),
        "1903,Boston,Americans,Pittsbg,Pirates,5-3,A\r\n"
        "1912,Boston,Red Sox,New York,Giants,4-3-1,A\r\n"
        "1927,New York,Yankees,Pittsbg,Pirates,4-0,A\r\n"
        "1955,Brooklyn,Dodgers,New York,Yankees,4-3,N\r\n");
  write(std::string(data_file::kPerfectGames.opened),
        "1904,Young,Cy,Boston vs. Philadelphia,3-0,A\r\n"
        "1922,Robertson,Charlie,Chicago vs. Detroit,2-0,A\r\n"
        "1956,Larsen (a),Don,New York vs. Brooklyn,2-0,A\r\n");
}

}  // namespace qv::testing
