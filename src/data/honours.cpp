// The honours file's parts as the printing looks them up: each section's rows into its
// table, checked to be in the order the lookups rely on.
#include "data/honours.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "data/data_file_failure.h"

namespace qv {

namespace {
namespace section = honours_section;

// Fails on the first row of `rows` that does not come after the one before by `key`.
template <typename Row, typename Key>
void checkAscending(const HonoursFile& file, const HonoursPart& part, const std::vector<Row>& rows,
                    Key key, const char* order) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (!(key(rows[r - 1]) < key(rows[r])))
      file.damagedRow(part, r,
                      std::string("the ") + std::string(part.section->name) +
                          " rows are not in order of " + order);
  }
}

// The rows of every part of `section`, or of the keys `wanted` holds (all: every key).
class PartReader {
 public:
  PartReader(const HonoursFile& file, Honours& honours) : file_(file), honours_(honours) {}

  template <typename Take>
  void read(const HonoursSection& sectionRead, Take take, bool all = true,
            const std::vector<std::string_view>& keys = {},
            const HonoursFile::RowWanted& wanted = {}) {
    for (const HonoursPart& part : file_.parts()) {
      if (part.section != &sectionRead ||
          (!all && std::find(keys.begin(), keys.end(), part.key) == keys.end()))
        continue;
      honours_.parts.push_back(file_.rows(part, wanted));
      const HonoursRows& rows = honours_.parts.back();
      take(part, rows);
    }
  }

 private:
  const HonoursFile& file_;
  Honours& honours_;
};

// Where a section's rows hold each column.
namespace award {
constexpr std::size_t kYear = columnOf(section::kAward, "year"),
                      kLeague = columnOf(section::kAward, "league"),
                      kShownLast = columnOf(section::kAward, "shown_last"),
                      kShownFirst = columnOf(section::kAward, "shown_first"),
                      kPlayer = columnOf(section::kAward, "player_id");
}  // namespace award
namespace leader {
constexpr std::size_t kYear = columnOf(section::kLeader, "year"),
                      kLeague = columnOf(section::kLeader, "league"),
                      kShownLast = columnOf(section::kLeader, "shown_last"),
                      kShownFirst = columnOf(section::kLeader, "shown_first"),
                      kShownTeam = columnOf(section::kLeader, "shown_team"),
                      kPlayer = columnOf(section::kLeader, "player_id"),
                      kFigure = columnOf(section::kLeader, "figure");
}  // namespace leader
namespace honour {
constexpr std::size_t kYear = columnOf(section::kHonour, "year"),
                      kLeague = columnOf(section::kHonour, "league"),
                      kShownLast = columnOf(section::kHonour, "shown_last"),
                      kShownFirst = columnOf(section::kHonour, "shown_first"),
                      kShownTeam = columnOf(section::kHonour, "shown_team"),
                      kPlayer = columnOf(section::kHonour, "player_id"),
                      kFigure = columnOf(section::kHonour, "figure");
}  // namespace honour
namespace triple_crown {
constexpr std::size_t kCrown = columnOf(section::kTripleCrown, "crown"),
                      kYear = columnOf(section::kTripleCrown, "year"),
                      kLeague = columnOf(section::kTripleCrown, "league"),
                      kShownLast = columnOf(section::kTripleCrown, "shown_last"),
                      kShownFirst = columnOf(section::kTripleCrown, "shown_first"),
                      kShownTeam = columnOf(section::kTripleCrown, "shown_team"),
                      kPlayer = columnOf(section::kTripleCrown, "player_id"),
                      kFirst = columnOf(section::kTripleCrown, "first"),
                      kSecond = columnOf(section::kTripleCrown, "second"),
                      kThird = columnOf(section::kTripleCrown, "third"),
                      kTied = columnOf(section::kTripleCrown, "tied");
}  // namespace triple_crown
namespace standing {
constexpr std::size_t kYear = columnOf(section::kStanding, "year"),
                      kLeague = columnOf(section::kStanding, "league"),
                      kPlace = columnOf(section::kStanding, "place"),
                      kTeamId = columnOf(section::kStanding, "team_id"),
                      kCity = columnOf(section::kStanding, "city"),
                      kNickname = columnOf(section::kStanding, "nickname"),
                      kWins = columnOf(section::kStanding, "wins"),
                      kLosses = columnOf(section::kStanding, "losses"),
                      kTies = columnOf(section::kStanding, "ties"),
                      kGamesBehind = columnOf(section::kStanding, "games_behind"),
                      kPennant = columnOf(section::kStanding, "pennant");
}  // namespace standing
namespace player {
constexpr std::size_t kId = columnOf(section::kPlayer, "player_id"),
                      kFirst = columnOf(section::kPlayer, "first_name"),
                      kLast = columnOf(section::kPlayer, "last_name");
}  // namespace player
namespace pennant {
constexpr std::size_t kYear = columnOf(section::kPennant, "year"),
                      kLeague = columnOf(section::kPennant, "league"),
                      kShownTeam = columnOf(section::kPennant, "shown_team"),
                      kWins = columnOf(section::kPennant, "wins"),
                      kLosses = columnOf(section::kPennant, "losses");
}  // namespace pennant
namespace perfect_game {
constexpr std::size_t kYear = columnOf(section::kPerfectGame, "year"),
                      kShownLast = columnOf(section::kPerfectGame, "shown_last"),
                      kPlayer = columnOf(section::kPerfectGame, "player_id"),
                      kTeam = columnOf(section::kPerfectGame, "team_id"),
                      kOpponent = columnOf(section::kPerfectGame, "opponent_id");
}  // namespace perfect_game
namespace club {
constexpr std::size_t kTeam = columnOf(section::kClub, "team_id"),
                      kFranchise = columnOf(section::kClub, "franchise_id"),
                      kLeague = columnOf(section::kClub, "league"),
                      kFirstYear = columnOf(section::kClub, "first_year"),
                      kLastYear = columnOf(section::kClub, "last_year"),
                      kCity = columnOf(section::kClub, "city"),
                      kNickname = columnOf(section::kClub, "nickname");
}  // namespace club
namespace franchise {
constexpr std::size_t kId = columnOf(section::kFranchise, "franchise_id"),
                      kCity = columnOf(section::kFranchise, "city"),
                      kNickname = columnOf(section::kFranchise, "nickname");
}  // namespace franchise
namespace career {
constexpr std::size_t kCategory = columnOf(section::kCareer, "category"),
                      kRank = columnOf(section::kCareer, "rank"),
                      kPlayer = columnOf(section::kCareer, "player_id"),
                      kFigure = columnOf(section::kCareer, "figure");
}  // namespace career
// The nicknames' and the cities' alike.
namespace spelling {
constexpr std::size_t kShown = columnOf(section::kNickname, "shown"),
                      kFull = columnOf(section::kNickname, "full");
}  // namespace spelling

void readPlayers(const HonoursFile& file, PartReader& reader, Honours& honours) {
  reader.read(section::kPlayer, [&](const HonoursPart& part, const HonoursRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      honours.players.push_back(
          {rows[r][player::kId], rows[r][player::kFirst], rows[r][player::kLast]});
    checkAscending(
        file, part, honours.players, [](const HonoursPlayer& p) { return p.id; }, "id");
  });
}

auto awardKey(const HonoursAward& a) {
  return std::tie(a.year, a.league, a.shownLast, a.shownFirst);
}

void readAwards(const HonoursFile& file, PartReader& reader, Honours& honours,
                const HonoursParts& parts) {
  std::vector<std::string_view> letters;
  for (const char& letter : parts.awardLetters) letters.emplace_back(&letter, 1);
  reader.read(
      section::kAward,
      [&](const HonoursPart& part, const HonoursRows& rows) {
        if (part.key.size() != 1)
          file.damagedRow(part, 0,
                          "an award's code is one letter, not '" + std::string(part.key) + "'");
        AwardsOfLetter& ofLetter = honours.awards.emplace_back(AwardsOfLetter{part.key[0], {}});
        ofLetter.awards.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
          const auto row = rows[r];
          ofLetter.awards.push_back({row[award::kYear], row[award::kLeague], row[award::kShownLast],
                                     row[award::kShownFirst], row[award::kPlayer]});
        }
        checkAscending(file, part, ofLetter.awards, awardKey, "year, league and name");
      },
      parts.allAwards, letters);
}

void readLeaders(const HonoursFile& file, PartReader& reader, Honours& honours,
                 const HonoursParts& parts) {
  std::vector<std::string_view> codes;
  for (const LeaderCategory* category : parts.leaders) codes.push_back(category->code);
  reader.read(
      section::kLeader,
      [&](const HonoursPart& part, const HonoursRows& rows) {
        const LeaderCategory* category = leaderCategoryCoded(part.key);
        if (category == nullptr || !keptInHonoursFile(*category))
          file.damagedRow(part, 0,
                          "no category the file keeps is called '" + std::string(part.key) + "'");
        const AwardKind* kind = &awardKindOf(*category);
        for (std::size_t r = 0; r < rows.size(); ++r) {
          const auto row = rows[r];
          honours.leaders.push_back({kind, category, row[leader::kYear], row[leader::kLeague],
                                     row[leader::kShownLast], row[leader::kShownFirst],
                                     row[leader::kShownTeam], row[leader::kPlayer],
                                     row[leader::kFigure]});
        }
      },
      parts.allLeaders, codes);
}

// The honours' rows join the leaders', each with its kind and no category.
void readHonourParts(const HonoursFile& file, PartReader& reader, Honours& honours,
                     const HonoursParts& parts) {
  std::vector<std::string_view> codes;
  for (const AwardKind* kind : parts.honours) codes.push_back(kind->code);
  reader.read(
      section::kHonour,
      [&](const HonoursPart& part, const HonoursRows& rows) {
        const AwardKind* kind = awardKindNamed(part.key);
        if (kind == nullptr || kind->code != part.key || !keptInHonoursFile(*kind) ||
            kind->category != nullptr)
          file.damagedRow(part, 0,
                          "no honour the file keeps is called '" + std::string(part.key) + "'");
        for (std::size_t r = 0; r < rows.size(); ++r) {
          const auto row = rows[r];
          honours.leaders.push_back({kind, nullptr, row[honour::kYear], row[honour::kLeague],
                                     row[honour::kShownLast], row[honour::kShownFirst],
                                     row[honour::kShownTeam], row[honour::kPlayer],
                                     row[honour::kFigure]});
        }
      },
      parts.allLeaders, codes);
}

void readTripleCrowns(const HonoursFile& file, PartReader& reader, Honours& honours) {
  reader.read(section::kTripleCrown, [&](const HonoursPart& part, const HonoursRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto row = rows[r];
      const TripleCrown* crown = tripleCrownCoded(row[triple_crown::kCrown]);
      if (crown == nullptr)
        file.damagedRow(
            part, r, "no triple crown is called '" + std::string(row[triple_crown::kCrown]) + "'");
      honours.tripleCrowns.push_back(
          {crown,
           row[triple_crown::kYear],
           row[triple_crown::kLeague],
           row[triple_crown::kShownLast],
           row[triple_crown::kShownFirst],
           row[triple_crown::kShownTeam],
           row[triple_crown::kPlayer],
           {row[triple_crown::kFirst], row[triple_crown::kSecond], row[triple_crown::kThird]},
           row[triple_crown::kTied]});
    }
  });
}

// The standings of the seasons `parts` asks for (their first column is the year).
void readStandings(PartReader& reader, Honours& honours, const HonoursParts& parts) {
  static_assert(standing::kYear == 0);
  HonoursFile::RowWanted ofSeasons;
  if (!parts.standingSeasons.empty())
    ofSeasons = [&parts](std::string_view year) {
      int season = 0;
      const auto [end, error] = std::from_chars(year.data(), year.data() + year.size(), season);
      return error == std::errc() && end == year.data() + year.size() &&
             std::any_of(parts.standingSeasons.begin(), parts.standingSeasons.end(),
                         [season](const std::pair<int, int>& span) {
                           return span.first <= season && season <= span.second;
                         });
    };
  const auto take = [&](const HonoursPart&, const HonoursRows& rows) {
    honours.standings.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto row = rows[r];
      honours.standings.push_back(
          {row[standing::kYear], row[standing::kLeague], row[standing::kPlace],
           row[standing::kTeamId], row[standing::kCity], row[standing::kNickname],
           row[standing::kWins], row[standing::kLosses], row[standing::kTies],
           row[standing::kGamesBehind], row[standing::kPennant]});
    }
  };
  reader.read(section::kStanding, take, true, {}, ofSeasons);
}

// A season as a club's row gives it: four digits.
int seasonOf(const HonoursFile& file, const HonoursPart& part, std::size_t row,
             std::string_view text) {
  int year = 0;
  for (const char c : text) year = c >= '0' && c <= '9' ? year * 10 + (c - '0') : -1;
  if (text.size() != 4 || year < 0)
    file.damagedRow(part, row, "a season is four digits, not '" + std::string(text) + "'");
  return year;
}

void readClubs(const HonoursFile& file, PartReader& reader, Honours& honours) {
  reader.read(section::kClub, [&](const HonoursPart& part, const HonoursRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto row = rows[r];
      const HonoursClub& c = honours.clubs.emplace_back(HonoursClub{
          row[club::kTeam], row[club::kFranchise], row[club::kLeague],
          seasonOf(file, part, r, row[club::kFirstYear]),
          seasonOf(file, part, r, row[club::kLastYear]), row[club::kCity], row[club::kNickname]});
      if (c.lastYear < c.firstYear)
        file.damagedRow(part, r, "a club's last season comes before its first");
    }
  });
  reader.read(section::kFranchise, [&](const HonoursPart& part, const HonoursRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      honours.franchises.push_back(
          {rows[r][franchise::kId], rows[r][franchise::kCity], rows[r][franchise::kNickname]});
    checkAscending(
        file, part, honours.franchises, [](const HonoursFranchise& f) { return f.id; }, "id");
  });
}

void readSpellings(const HonoursFile& file, PartReader& reader, const HonoursSection& s,
                   std::vector<HonoursSpelling>& spellings) {
  reader.read(s, [&](const HonoursPart& part, const HonoursRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      spellings.push_back({rows[r][spelling::kShown], rows[r][spelling::kFull]});
    checkAscending(
        file, part, spellings, [](const HonoursSpelling& sp) { return sp.shown; },
        "the spelling shown");
  });
}
}  // namespace

bool HonoursParts::any() const {
  return players || allAwards || !awardLetters.empty() || allLeaders || !leaders.empty() ||
         !honours.empty() || tripleCrowns || pennants || standings || perfectGames || careers ||
         nicknames || cities || clubs;
}

HonoursParts everyHonoursPart() {
  HonoursParts parts;
  parts.players = parts.allAwards = parts.allLeaders = parts.tripleCrowns = parts.pennants =
      parts.standings = parts.perfectGames = parts.careers = parts.nicknames = parts.cities =
          parts.clubs = true;
  return parts;
}

Honours honoursOf(const HonoursFile& file, const HonoursParts& parts) {
  Honours honours;
  PartReader reader(file, honours);
  if (parts.players)
    readPlayers(file, reader, honours);
  if (parts.allAwards || !parts.awardLetters.empty())
    readAwards(file, reader, honours, parts);
  if (parts.allLeaders || !parts.leaders.empty())
    readLeaders(file, reader, honours, parts);
  if (parts.allLeaders || !parts.honours.empty())
    readHonourParts(file, reader, honours, parts);
  if (parts.tripleCrowns)
    readTripleCrowns(file, reader, honours);
  if (parts.pennants)
    reader.read(section::kPennant, [&](const HonoursPart&, const HonoursRows& rows) {
      for (std::size_t r = 0; r < rows.size(); ++r)
        honours.pennants.push_back({rows[r][pennant::kYear], rows[r][pennant::kLeague],
                                    rows[r][pennant::kShownTeam], rows[r][pennant::kWins],
                                    rows[r][pennant::kLosses]});
    });
  if (parts.standings)
    readStandings(reader, honours, parts);
  if (parts.perfectGames)
    reader.read(section::kPerfectGame, [&](const HonoursPart&, const HonoursRows& rows) {
      for (std::size_t r = 0; r < rows.size(); ++r)
        honours.perfectGames.push_back(
            {rows[r][perfect_game::kYear], rows[r][perfect_game::kShownLast],
             rows[r][perfect_game::kPlayer], rows[r][perfect_game::kTeam],
             rows[r][perfect_game::kOpponent]});
    });
  if (parts.careers)
    reader.read(section::kCareer, [&](const HonoursPart&, const HonoursRows& rows) {
      for (std::size_t r = 0; r < rows.size(); ++r)
        honours.careers.push_back({rows[r][career::kCategory], rows[r][career::kRank],
                                   rows[r][career::kPlayer], rows[r][career::kFigure]});
    });
  if (parts.nicknames)
    readSpellings(file, reader, section::kNickname, honours.nicknames);
  if (parts.cities)
    readSpellings(file, reader, section::kCity, honours.cities);
  if (parts.clubs)
    readClubs(file, reader, honours);
  return honours;
}

Honours readHonours(const DataDirectory& directory, const HonoursParts& parts) {
  if (!parts.any())
    return {};
  return honoursOf(HonoursFile::open(directory), parts);
}

const HonoursPlayer* playerOf(const Honours& honours, std::string_view id) {
  const auto found = std::lower_bound(
      honours.players.begin(), honours.players.end(), id,
      [](const HonoursPlayer& player, std::string_view wanted) { return player.id < wanted; });
  return found != honours.players.end() && found->id == id ? &*found : nullptr;
}

std::string_view awardPlayerId(const Honours& honours, char letter, std::string_view year,
                               std::string_view league, std::string_view shownLast,
                               std::string_view shownFirst) {
  const HonoursAward wanted{year, league, shownLast, shownFirst, {}};
  for (const AwardsOfLetter& ofLetter : honours.awards) {
    if (ofLetter.letter != letter)
      continue;
    const auto found = std::lower_bound(
        ofLetter.awards.begin(), ofLetter.awards.end(), wanted,
        [](const HonoursAward& a, const HonoursAward& b) { return awardKey(a) < awardKey(b); });
    if (found != ofLetter.awards.end() && awardKey(*found) == awardKey(wanted))
      return found->playerId;
  }
  return {};
}

const HonoursClub* clubOf(const Honours& honours, int year, std::string_view teamId) {
  for (const HonoursClub& club : honours.clubs) {
    if (club.teamId == teamId && club.firstYear <= year && year <= club.lastYear)
      return &club;
  }
  return nullptr;
}

const HonoursFranchise* franchiseOf(const Honours& honours, std::string_view id) {
  const auto found =
      std::lower_bound(honours.franchises.begin(), honours.franchises.end(), id,
                       [](const HonoursFranchise& franchise, std::string_view wanted) {
                         return franchise.id < wanted;
                       });
  return found != honours.franchises.end() && found->id == id ? &*found : nullptr;
}

std::string_view fullSpelling(const std::vector<HonoursSpelling>& spellings,
                              std::string_view shown) {
  const auto found = std::lower_bound(spellings.begin(), spellings.end(), shown,
                                      [](const HonoursSpelling& spelling, std::string_view wanted) {
                                        return spelling.shown < wanted;
                                      });
  return found != spellings.end() && found->shown == shown ? found->full : shown;
}

}  // namespace qv
