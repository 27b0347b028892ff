// The printing's sample data: award records and index from one table, the honours file
// beside them.
#include "printing/printing_fixture.h"

#include <cctype>

#include "data/data_files.h"
#include "support/award_records.h"

namespace qv::testing {

namespace {
struct Award {
  const char* year;
  const char* lastName;
  const char* firstName;
  char league;
  const char* team;
  char award;
  const char* statistic;
  const char* playerId;
};

// The master award file, in the index's (year) order.
constexpr Award kMaster[] = {
    {"1922", "Williams", "Ken", 'A', "StL", 'H', "39", "willike01"},
    {"1923", "Williams", "Cy", 'N', "Phi", 'H', "41", "willicy01"},
    {"1927", "Ruth", "Babe", 'A', "NY", 'H', "60", "ruthba01"},
    {"1929", "O'Doul", "Lefty", 'N', "Phi", 'B', ".398", "odoulle01"},
    {"1932", "Foxx", "Jimmie", 'A', "Phi", 'M', "", "foxxji01"},
    {"1938", "Johnson", "Bob", 'A', "Phi", 'I', "113", "johnsbo01"},
    {"1941", "Williams", "Ted", 'A', "Bos", 'B', ".406", "willite01"},
    {"1942", "Williams", "Ted", 'A', "Bos", 'H', "36", "willite01"},
    {"1944", "Johnson", "Bob", 'N', "Bos", 'I', "99", "johnsbo02"},
    {"1945", "Newhouser", "Hal", 'A', "Det", 'M', "", "newhoha01"},
    {"1945", "Newhouser", "Hal", 'A', "Det", 'E', "1.81", "newhoha01"},
    {"1946", "Van Haltren", "George", 'N', "NY", 'H', "5", "vanhage01"},
    {"1959", "Fox", "Nellie", 'A', "Chi", 'M', "", "foxne01"},
};

// The records of the sample's other award files, for their ids.
constexpr Award kOthers[] = {
    {"1950", "Dropo", "Walt", 'A', "", ' ', "", "dropowa01"},
    {"1950", "Kiner", "Ralph", 'N', "", ' ', "", "kinerra01"},
    {"1951", "Zernial", "Gus", 'A', "", ' ', "", "zernigu01"},
    {"1951", "Musial", "Stan", 'N', "", ' ', "", "musiast01"},
    {"1956", "Newcombe", "Don", 'N', "", 'C', "", "newcodo01"},
    {"1958", "Turley", "Bob", 'A', "", 'C', "", "turlebo01"},
    {"", "Ruth", "Babe", ' ', "", 'A', "", "ruthba01"},
    {"", "Foxx", "Jimmie", ' ', "", 'A', "", "foxxji01"},
    {"", "Ott", "Mel", ' ', "", 'A', "", "ottme01"},
    {"1936", "Cobb", "Ty", ' ', "", 'F', "", "cobbty01"},
    {"1936", "Johnson", "Walter", ' ', "", 'F', "", "johnswa01"},
    {"1939", "Gehrig", "Lou", ' ', "", 'F', "", "gehrilo01"},
    {"1947", "Robinson", "Jackie", 'N', "", 'R', "", "robinja02"},
    {"1951", "McDougald", "Gil", 'A', "", 'R', "", "mcdougi01"},
    {"1955", "Podres", "Johnny", 'N', "", 'W', "", "podrejo01"},
    {"1956", "Larsen", "Don", 'A', "", 'W', "", "larsedo01"},
    {"1950", "Goodman", "Billy", 'A', "", 'B', "", "goodmbi01"},
};

// The leagues' two records each of five award files, one line of kOthers for each player.
constexpr char kLeagueAwardCodes[] = {'H', 'B', 'M', 'I', 'E'};

constexpr const char* kPlayers =
    "player\twillike01\tKen\tWilliams\n"
    "player\twillicy01\tCy\tWilliams\n"
    "player\truthba01\tBabe\tRuth\n"
    "player\todoulle01\tLefty\tO'Doul\n"
    "player\tfoxxji01\tJimmie\tFoxx\n"
    "player\tjohnsbo01\tBob\tJohnson\n"
    "player\twillite01\tTed\tWilliams\n"
    "player\tjohnsbo02\tBob\tJohnson\n"
    "player\tnewhoha01\tHal\tNewhouser\n"
    "player\tvanhage01\tGeorge\tVan Haltren\n"
    "player\tfoxne01\tNellie\tFox\n"
    "player\tdropowa01\tWalt\tDropo\n"
    "player\tkinerra01\tRalph\tKiner\n"
    "player\tzernigu01\tGus\tZernial\n"
    "player\tmusiast01\tStan\tMusial\n"
    "player\tnewcodo01\tDon\tNewcombe\n"
    "player\tturlebo01\tBob\tTurley\n"
    "player\tottme01\tMel\tOtt\n"
    "player\tcobbty01\tTy\tCobb\n"
    "player\tjohnswa01\tWalter\tJohnson\n"
    "player\tgehrilo01\tLou\tGehrig\n"
    "player\trobinja02\tJackie\tRobinson\n"
    "player\tmcdougi01\tGil\tMcDougald\n"
    "player\tpodrejo01\tJohnny\tPodres\n"
    "player\tlarsedo01\tDon\tLarsen\n"
    "player\tgoodmbi01\tBilly\tGoodman\n"
    "player\tyoungcy01\tCy\tYoung\n"
    "player\troberch01\tCharlie\tRobertson\n"
    "player\tlemonbo01\tBob\tLemon\n"
    "player\tspahnwa01\tWarren\tSpahn\n";

constexpr const char* kRest =
    "wins\t1945\tA\tNewhouser\tHal\tTigers\tnewhoha01\t25\n"
    "wins\t1950\tA\tLemon\tBob\tIndians\tlemonbo01\t23\n"
    "wins\t1950\tN\tSpahn\tWarren\tBraves\tspahnwa01\t21\n"
    "strikeouts\t1945\tA\tNewhouser\tHal\tTigers\tnewhoha01\t212\n"
    "strikeouts\t1950\tN\tSpahn\tWarren\tBraves\tspahnwa01\t191\n"
    "pennant\t1950\tA\tYankees\t98\t56\n"
    "pennant\t1950\tN\tPhillies\t91\t63\n"
    "perfect_game\t1904\tYoung\tyoungcy01\n"
    "perfect_game\t1922\tRobertson\troberch01\n"
    "perfect_game\t1956\tLarsen\tlarsedo01\n"
    "career\thome_runs\t1\truthba01\t714\n"
    "career\tbatting_average\t1\tcobbty01\t.367\n"
    "career\twins\t1\tyoungcy01\t511\n";

constexpr const char* kNicknames[][2] = {
    {"NY", "Yankees"},          {"Yankees", "Yankees"}, {"Bos", "Red Sox"},
    {"Red Sox", "Red Sox"},     {"Pit", "Pirates"},     {"Pirates", "Pirates"},
    {"Phi", "Athletics"},       {"A's", "Athletics"},   {"StL", "Cardinals"},
    {"Cards", "Cardinals"},     {"Bkn", "Dodgers"},     {"Dodgers", "Dodgers"},
    {"Chi", "White Sox"},       {"Det", "Tigers"},      {"Tigers", "Tigers"},
    {"Indians", "Indians"},     {"Braves", "Braves"},   {"Phillies", "Phillies"},
    {"Americans", "Americans"}, {"Giants", "Giants"},
};

constexpr const char* kCities[][2] = {
    {"Pittsbg", "Pittsburgh"},        {"Boston", "Boston"},   {"New York", "New York"},
    {"Brooklyn", "Brooklyn"},         {"Chicago", "Chicago"}, {"Detroit", "Detroit"},
    {"Philadelphia", "Philadelphia"},
};

std::string awardLine(const Award& a, char code) {
  return "award\t" + std::string(1, code) + "\t" + a.year + "\t" +
         (a.league == ' ' ? "" : std::string(1, a.league)) + "\t" + a.lastName + "\t" +
         a.firstName + "\t" + a.playerId + "\n";
}
}  // namespace

std::string printingHonours() {
  std::string text = "# honours.tsv of the printing's sample data\n";
  text += kPlayers;
  for (const Award& a : kMaster) text += awardLine(a, a.award);
  for (const Award& a : kOthers) {
    if (a.award != ' ') {
      text += awardLine(a, a.award);
      continue;
    }
    for (const char code : kLeagueAwardCodes) text += awardLine(a, code);
  }
  text += kRest;
  for (const auto& [shown, full] : kNicknames)
    text += "nickname\t" + std::string(shown) + "\t" + full + "\n";
  for (const auto& [shown, full] : kCities)
    text += "city\t" + std::string(shown) + "\t" + full + "\n";
  return text;
}

PrintingData::PrintingData() {
  std::string master;
  std::string index;
  for (const Award& a : kMaster) {
    master += awardRecord(a.year, a.lastName, a.firstName, a.league, a.team, a.award, a.statistic);
    std::string name = a.lastName;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    index += std::string(a.year) + "," + name + "\r\n";
  }
  write(std::string(data_file::kMasterAwards.opened), master);
  write(std::string(data_file::kNameYearIndex.opened), index);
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
