// Gathering the honours file's parts from the tables of data/ and data/hand/.
#include "make_data_files/honours_file.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "common/award_tables.h"
#include "common/table_io.h"
#include "data/award_kinds.h"
#include "data/data_files.h"
#include "data/leader_categories.h"
#include "data_writing/honours_writer.h"
#include "make_data_files/cp437_encoding.h"
#include "screen/cp437.h"

namespace qv::tools {

namespace {

namespace section = honours_section;
using Row = std::vector<std::string>;

const std::string kFileName(data_file::kHonours.listed);

Table tableOf(const std::filesystem::path& dataDirectory, std::string_view name) {
  return readTsv(dataDirectory / std::string(name));
}

// A text as an award file holds it, read back in UTF-8 ("Peña" stays, a letter code page 437
// lacks becomes its plain letter), checked against its field's width.
std::string asHeld(const std::string& text, std::size_t width, std::string_view table) {
  const std::string held = cp437Encoded(text);
  if (held.size() > width)
    throw std::runtime_error(kFileName + ": \"" + text + "\" of " + std::string(table) +
                             " is wider than " + std::to_string(width));
  return cp437ToUtf8(held);
}

// The player of every award record of the award tables, each distinct record once.
std::vector<HonoursPartRows> awardParts(const std::filesystem::path& dataDirectory) {
  std::vector<HonoursAwardRecord> records;
  for (const AwardFileSource& source : kAwardFiles) {
    const Table t = tableOf(dataDirectory, source.table);
    for (const Row& r : t.rows) {
      const std::string& award = r[t.column("award")];
      records.push_back({award.empty() ? ' ' : award[0], r[t.column("year")], r[t.column("league")],
                         asHeld(r[t.column("last_name")], kLastNameWidth, source.table),
                         asHeld(r[t.column("first_name")], kFirstNameWidth, source.table),
                         r[t.column("player_id")]});
    }
  }
  return honoursAwardParts(records);
}

// The leaders of the categories only the honours file keeps: a part for each category, in
// the order of the categories' table, its rows in the order of the leaders' table.
std::vector<HonoursPartRows> leaderParts(const std::filesystem::path& dataDirectory) {
  const std::string_view table = kLeagueLeadersTable;
  const Table t = tableOf(dataDirectory, table);
  std::vector<HonoursPartRows> parts;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (!keptInHonoursFile(category))
      continue;
    HonoursPartRows part{&section::kLeader, std::string(category.code), {}};
    for (const Row& r : t.rows) {
      if (r[t.column("category")] != category.code)
        continue;
      part.rows.push_back({part.key, r[t.column("year")], r[t.column("league")],
                           asHeld(r[t.column("last_name")], kLastNameWidth, table),
                           asHeld(r[t.column("first_name")], kFirstNameWidth, table),
                           asHeld(r[t.column("team")], kTeamWidth, table), r[t.column("player_id")],
                           r[t.column("statistic")]});
    }
    parts.push_back(std::move(part));
  }
  for (const Row& r : t.rows) {
    const LeaderCategory* category = leaderCategoryCoded(r[t.column("category")]);
    if (category == nullptr || !keptInHonoursFile(*category))
      throw std::runtime_error(
          kFileName + ": " + std::string(table) +
          " holds leaders of no category the file keeps: " + r[t.column("category")]);
  }
  return parts;
}

// The honours only the honours file keeps: a part for each, in the order of the award kinds,
// its rows in the order of its table.
std::vector<HonoursPartRows> honourParts(const std::filesystem::path& dataDirectory) {
  std::vector<HonoursPartRows> parts;
  for (const AwardKind& kind : awardKinds()) {
    if (kind.letter != '\0' || kind.category != nullptr)
      continue;
    const auto source = std::find_if(std::begin(kHonourTables), std::end(kHonourTables),
                                     [&](const HonourTable& t) { return t.award == kind.code; });
    if (source == std::end(kHonourTables))
      throw std::logic_error("no table holds the honour " + std::string(kind.code));
    const Table t = tableOf(dataDirectory, source->table);
    HonoursPartRows part{&section::kHonour, std::string(kind.code), {}};
    for (const Row& r : t.rows)
      part.rows.push_back({part.key, r[t.column("year")], r[t.column("league")],
                           asHeld(r[t.column("last_name")], kLastNameWidth, source->table),
                           asHeld(r[t.column("first_name")], kFirstNameWidth, source->table),
                           asHeld(r[t.column("team")], kTeamWidth, source->table),
                           r[t.column("player_id")], r[t.column("statistic")]});
    parts.push_back(std::move(part));
  }
  return parts;
}

// The holders of the triple crowns, their names and clubs as the award records show them.
HonoursPartRows tripleCrownPart(const std::filesystem::path& dataDirectory) {
  const std::string_view table = kTripleCrownsTable;
  const Table t = tableOf(dataDirectory, table);
  HonoursPartRows part{&section::kTripleCrown, "", {}};
  for (const Row& r : t.rows)
    part.rows.push_back({r[t.column("crown")], r[t.column("year")], r[t.column("league")],
                         asHeld(r[t.column("last_name")], kLastNameWidth, table),
                         asHeld(r[t.column("first_name")], kFirstNameWidth, table),
                         asHeld(r[t.column("team")], kTeamWidth, table), r[t.column("player_id")],
                         r[t.column("first")], r[t.column("second")], r[t.column("third")],
                         r[t.column("tied")]});
  return part;
}

// Named columns of a table, as the rows of a section.
HonoursPartRows columnsOf(const std::filesystem::path& dataDirectory, std::string_view table,
                          const HonoursSection& s, const std::vector<std::string>& columns) {
  const Table t = tableOf(dataDirectory, table);
  HonoursPartRows part{&s, "", {}};
  for (const Row& r : t.rows) {
    Row row;
    for (const std::string& c : columns) row.push_back(r[t.column(c)]);
    part.rows.push_back(row);
  }
  return part;
}

// "Larsen (a)" -> "Larsen": the footnote mark of the perfect games file.
std::string withoutMark(const std::string& lastName) {
  const std::size_t open = lastName.rfind(" (");
  return open != std::string::npos && lastName.back() == ')' ? lastName.substr(0, open) : lastName;
}

// Rows of "shown -> full" for every spelling in `shown`, in its order: a short form of the
// hand-kept table to its full form, any other to itself.
HonoursPartRows fullForms(const std::set<std::string>& shown, const Table& shortForms,
                          const std::string& fullColumn, const HonoursSection& s) {
  std::map<std::string, std::string> fullOf;
  for (const Row& r : shortForms.rows)
    fullOf[r[shortForms.column("short_form")]] = r[shortForms.column(fullColumn)];
  HonoursPartRows part{&s, "", {}};
  for (const std::string& spelling : shown) {
    const auto full = fullOf.find(spelling);
    part.rows.push_back({spelling, full != fullOf.end() ? full->second : spelling});
  }
  return part;
}

void insertColumn(std::set<std::string>& into, const Table& t, std::string_view column) {
  for (const Row& r : t.rows)
    if (!r[t.column(column)].empty())
      into.insert(r[t.column(column)]);
}

HonoursPartRows nicknamePart(const std::filesystem::path& dataDirectory) {
  std::set<std::string> shown;
  for (const AwardFileSource& source : kAwardFiles)
    insertColumn(shown, tableOf(dataDirectory, source.table), "team");
  const Table series = tableOf(dataDirectory, "world_series.tsv");
  insertColumn(shown, series, "winner_team");
  insertColumn(shown, series, "loser_team");
  for (const std::string_view table :
       {kLeagueLeadersTable, std::string_view("pennant_winners.tsv"), kTripleCrownsTable})
    insertColumn(shown, tableOf(dataDirectory, table), "team");
  for (const HonourTable& honour : kHonourTables)
    insertColumn(shown, tableOf(dataDirectory, honour.table), "team");
  return fullForms(shown, tableOf(dataDirectory, "hand/team_nicknames.tsv"), "nickname",
                   section::kNickname);
}

HonoursPartRows cityPart(const std::filesystem::path& dataDirectory) {
  std::set<std::string> shown;
  const Table series = tableOf(dataDirectory, "world_series.tsv");
  insertColumn(shown, series, "winner_city");
  insertColumn(shown, series, "loser_city");
  const Table games = tableOf(dataDirectory, "perfect_games.tsv");
  for (const Row& r : games.rows) {
    const std::string& clubs = r[games.column("clubs")];
    const std::string versus = " vs. ";
    const std::size_t at = clubs.find(versus);
    if (at == std::string::npos)
      throw std::runtime_error(kFileName + ": the clubs \"" + clubs + "\" are not \"A vs. B\"");
    shown.insert(clubs.substr(0, at));
    shown.insert(clubs.substr(at + versus.size()));
  }
  return fullForms(shown, tableOf(dataDirectory, "hand/city_short_forms.tsv"), "city",
                   section::kCity);
}

// The clubs of the American and National Leagues in the standings: a row for each run of
// consecutive seasons under one team id, franchise, city and nickname, in order of league,
// city and first season.
HonoursPartRows clubPart(const std::filesystem::path& dataDirectory) {
  const Table t = tableOf(dataDirectory, "standings.tsv");
  // By club, the seasons in order.
  std::map<Row, std::vector<int>> seasonsOf;
  for (const Row& r : t.rows) {
    const std::string& league = r[t.column("league")];
    if (league != "AL" && league != "NL")
      continue;
    seasonsOf[{league, r[t.column("city")], r[t.column("team_id")], r[t.column("franchise_id")],
               r[t.column("nickname")]}]
        .push_back(std::stoi(r[t.column("year")]));
  }
  std::vector<std::tuple<std::string, std::string, int, Row>> runs;
  for (auto& [club, seasons] : seasonsOf) {
    std::sort(seasons.begin(), seasons.end());
    for (std::size_t first = 0, next; first < seasons.size(); first = next) {
      for (next = first + 1; next < seasons.size() && seasons[next] == seasons[next - 1] + 1;)
        ++next;
      const auto& [league, city, teamId, franchiseId, nickname] =
          std::tie(club[0], club[1], club[2], club[3], club[4]);
      runs.push_back({league,
                      city,
                      seasons[first],
                      {teamId, franchiseId, league, std::to_string(seasons[first]),
                       std::to_string(seasons[next - 1]), city, nickname}});
    }
  }
  std::sort(runs.begin(), runs.end());
  HonoursPartRows part{&section::kClub, "", {}};
  for (auto& run : runs) part.rows.push_back(std::move(std::get<3>(run)));
  return part;
}

// The franchise of every club of `clubs`, in order of id.
HonoursPartRows franchisePart(const std::filesystem::path& dataDirectory,
                              const HonoursPartRows& clubs) {
  std::set<std::string> named;
  for (const Row& club : clubs.rows) named.insert(club[columnOf(section::kClub, "franchise_id")]);
  const Table t = tableOf(dataDirectory, "franchises.tsv");
  HonoursPartRows part{&section::kFranchise, "", {}};
  for (const Row& r : t.rows) {
    if (named.erase(r[t.column("franchise_id")]) > 0)
      part.rows.push_back(
          {r[t.column("franchise_id")], r[t.column("city")], r[t.column("nickname")]});
  }
  if (!named.empty())
    throw std::runtime_error(kFileName + ": franchises.tsv does not name " + *named.begin());
  std::sort(part.rows.begin(), part.rows.end());
  return part;
}

// Fails on a club that a table names in a season and that is no club, or more than one, of
// that season: a row's club is known by its season and nickname, so that --team can find it.
void checkClubsNamed(const std::filesystem::path& dataDirectory, const HonoursPartRows& nicknames,
                     const HonoursPartRows& clubs) {
  std::map<std::string, std::string> fullOf;
  for (const Row& r : nicknames.rows) fullOf[r[0]] = r[1];
  const auto check = [&](std::string_view table, const std::string& year,
                         const std::string& shown) {
    const auto full = fullOf.find(shown);
    const std::string nickname = full == fullOf.end() ? shown : full->second;
    const int season = std::stoi(year);
    std::size_t found = 0;
    for (const Row& club : clubs.rows)
      found += club[6] == nickname && std::stoi(club[3]) <= season && season <= std::stoi(club[4]);
    if (found != 1)
      throw std::runtime_error(kFileName + ": " + std::string(table) + " names the " + nickname +
                               " of " + year + ", " +
                               (found == 0 ? "no club" : "more than one club") + " of that season");
  };
  const auto checkColumn = [&](std::string_view table, std::string_view column) {
    const Table t = tableOf(dataDirectory, table);
    for (const Row& r : t.rows)
      if (!r[t.column(column)].empty())
        check(table, r[t.column("year")], r[t.column(column)]);
  };
  for (const AwardFileSource& source : kAwardFiles) checkColumn(source.table, "team");
  checkColumn(kLeagueLeadersTable, "team");
  checkColumn("pennant_winners.tsv", "team");
  checkColumn("world_series.tsv", "winner_team");
  checkColumn("world_series.tsv", "loser_team");
}

// Fails on a perfect game whose club or opponent is no club of its season.
void checkPerfectGameClubs(const HonoursPartRows& games, const HonoursPartRows& clubs) {
  for (const Row& game : games.rows) {
    for (const std::string_view column : {"team_id", "opponent_id"}) {
      const std::string& id = game[columnOf(section::kPerfectGame, column)];
      const int season = std::stoi(game[0]);
      if (std::none_of(clubs.rows.begin(), clubs.rows.end(), [&](const Row& club) {
            return club[0] == id && std::stoi(club[3]) <= season && season <= std::stoi(club[4]);
          }))
        throw std::runtime_error(kFileName + ": the perfect game of " + game[0] + " names " + id +
                                 ", no club of that season");
    }
  }
}

// One row per player the other parts name (their column player_id), in order of id.
HonoursPartRows playerPart(const std::filesystem::path& dataDirectory,
                           const std::vector<HonoursPartRows>& parts) {
  std::set<std::string> named;
  for (const HonoursPartRows& part : parts) {
    const std::size_t id = columnOf(*part.section, "player_id");
    if (id == part.section->columns.size())
      continue;
    for (const Row& row : part.rows) named.insert(row[id]);
  }
  const Table players = tableOf(dataDirectory, "players.tsv");
  std::map<std::string, Row> byId;
  for (const Row& r : players.rows)
    byId[r[players.column("player_id")]] = {r[players.column("player_id")],
                                            r[players.column("first_name")],
                                            r[players.column("last_name")]};
  HonoursPartRows part{&section::kPlayer, "", {}};
  for (const std::string& id : named) {
    const auto found = byId.find(id);
    if (found == byId.end())
      throw std::runtime_error(kFileName + ": players.tsv does not name " + id);
    part.rows.push_back(found->second);
  }
  return part;
}

}  // namespace

std::vector<HonoursPartRows> honoursParts(const std::filesystem::path& dataDirectory) {
  std::vector<HonoursPartRows> named = awardParts(dataDirectory);
  for (HonoursPartRows& part : leaderParts(dataDirectory)) named.push_back(std::move(part));
  for (HonoursPartRows& part : honourParts(dataDirectory)) named.push_back(std::move(part));
  named.push_back(tripleCrownPart(dataDirectory));
  named.push_back(columnsOf(dataDirectory, "pennant_winners.tsv", section::kPennant,
                            {"year", "league", "team", "wins", "losses"}));
  named.push_back(columnsOf(dataDirectory, kStandingsTable, section::kStanding,
                            std::vector<std::string>(section::kStanding.columns.begin(),
                                                     section::kStanding.columns.end())));
  HonoursPartRows games = columnsOf(dataDirectory, "perfect_games.tsv", section::kPerfectGame,
                                    {"year", "last_name", "player_id", "team_id", "opponent_id"});
  for (Row& row : games.rows) row[1] = withoutMark(row[1]);
  HonoursPartRows clubs = clubPart(dataDirectory);
  checkPerfectGameClubs(games, clubs);
  named.push_back(std::move(games));
  named.push_back(columnsOf(dataDirectory, "career_leaders.tsv", section::kCareer,
                            {"category", "rank", "player_id", "figure"}));
  HonoursPartRows nicknames = nicknamePart(dataDirectory);
  checkClubsNamed(dataDirectory, nicknames, clubs);
  named.push_back(std::move(nicknames));
  named.push_back(cityPart(dataDirectory));
  HonoursPartRows franchises = franchisePart(dataDirectory, clubs);
  named.push_back(std::move(clubs));
  named.push_back(std::move(franchises));

  std::vector<HonoursPartRows> parts{playerPart(dataDirectory, named)};
  for (HonoursPartRows& part : named) parts.push_back(std::move(part));
  return parts;
}

void writeHonoursFile(const std::filesystem::path& dataDirectory,
                      const std::filesystem::path& outputFile) {
  writeHonoursBytes(outputFile, honoursFileBytes(honoursParts(dataDirectory)));
}

}  // namespace qv::tools
