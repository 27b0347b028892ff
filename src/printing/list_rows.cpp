// Each kind of list as a table of pending rows: from the loaders and the row fields of its
// viewer, or from the honours file for the lists that no screen shows.
#include "printing/list_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "data/award_file.h"
#include "data/award_kinds.h"
#include "data/data_files.h"
#include "data/text_field_reader.h"
#include "printing/file_naming.h"
#include "printing/official_notes.h"
#include "printing/printed_rows.h"
#include "printing/season_list_rows.h"
#include "printing/team_names.h"
#include "printing/text_layout.h"
#include "screen/cp437.h"
#include "screen/text_console.h"
#include "viewers/all_time_leaders.h"
#include "viewers/award_list_viewer.h"
#include "viewers/list_catalogue.h"
#include "viewers/perfect_games.h"
#include "viewers/world_series_results.h"

namespace qv {

namespace {
std::string_view awardCodeOf(char letter) {
  const AwardKind* kind = awardKindOfLetter(letter);
  return kind == nullptr ? std::string_view() : kind->code;
}

// `figure` where `columns` (an award list's) hold a figure column, else nothing.
std::optional<std::string> figureOf(const std::vector<std::string_view>& columns,
                                    std::string figure) {
  constexpr std::size_t kColumnsBeforeTheFigure = 7;  // year to award
  if (columns.size() <= kColumnsBeforeTheFigure)
    return std::nullopt;
  return figure;
}

PendingTable awardListRows(const DataDirectory& directory, const PrintedListEntry& list,
                           const Honours& honours) {
  const CatalogueEntry& entry = catalogueEntry(list.catalogue);
  const AwardListView view = listViewOf(entry);
  const auto awards = std::make_shared<AwardList>();
  readNamingFile(directory, entry.fileName,
                 [&] { loadListOfView(directory, view, *awards, AwardFileAccess::ReadOnly); });
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = plainWords(entry.title);
  table.heads = {{1, entry.header}};
  table.columns = printedListColumns(list);
  for (int k = 1; k <= awards->count; ++k) {
    const AwardRow& a = awards->rows[k];
    pending.facts.push_back(
        awardFacts(trimmedUtf8(fixedView(a.year)), trimmedUtf8(fixedView(a.league)),
                   std::string(fullSpelling(honours.nicknames, trimmedUtf8(fixedView(a.team)))),
                   awardCodeOf(fixedView(a.award)[0]), ""));
  }
  pending.makeRow = [&honours, view, awards, columns = table.columns](std::size_t i, RowFacts facts,
                                                                      RowParts parts) {
    const AwardRow& a = awards->rows[i + 1];
    const PlayerNames player =
        parts.values
            ? awardPlayer(honours, fixedView(a.award)[0], fixedView(a.year), fixedView(a.league),
                          fixedView(a.lastName), fixedView(a.firstName))
            : PlayerNames{};
    facts.playerId = player.playerId;
    PrintedRow row =
        awardRow(parts.shown ? awardRowFields(view, a) : RowFields{}, player, std::move(facts),
                 figureOf(columns, trimmedUtf8(fixedView(a.statistic))), parts);
    if (parts.values && columns.back() == "note")
      row.values.push_back(
          unofficialNoteOfAward(row.facts.award, row.facts.year, row.facts.leagues));
    return row;
  };
  return pending;
}

// "4-3-1" as its wins, losses and ties; "4-3" had no tie.
std::array<std::string, 3> gamesOf(const std::string& games) {
  std::array<std::string, 3> parts;
  std::size_t at = 0;
  for (std::string& part : parts) {
    if (at > games.size())
      break;
    const std::size_t dash = std::min(games.find('-', at), games.size());
    part = games.substr(at, dash - at);
    at = dash + 1;
  }
  if (!parts[1].empty() && parts[2].empty())
    parts[2] = "0";
  return parts;
}

PendingTable worldSeriesRows(const DataDirectory& directory, const PrintedListEntry& list,
                             const Honours& honours) {
  const auto results = std::make_shared<AwardList>();
  readNamingFile(directory, data_file::kWorldSeriesResults.opened,
                 [&] { loadWorldSeriesResults(directory, *results); });
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = plainWords(kWorldSeriesResultsTitle);
  table.heads.assign(kWorldSeriesColumnHeads.begin(), kWorldSeriesColumnHeads.end());
  table.columns = printedListColumns(list);
  for (int k = 1; k <= results->count; ++k) {
    const AwardRow& r = results->rows[k];
    pending.facts.push_back(
        {trimmedUtf8(fixedView(r.year)),
         trimmedUtf8(fixedView(r.statistic)),
         {std::string(fullSpelling(honours.nicknames, trimmedUtf8(fixedView(r.firstName)))),
          std::string(fullSpelling(honours.nicknames, trimmedUtf8(fixedView(r.team))))},
         {},
         {}});
  }
  pending.makeRow = [&honours, results](std::size_t i, RowFacts f, RowParts) {
    const AwardRow& r = results->rows[i + 1];
    PrintedRow row;
    row.shown = worldSeriesRowFields(r);
    const std::array<std::string, 3> games = gamesOf(trimmedUtf8(fixedView(r.award)));
    const auto city = [&](const auto& field) {
      return std::string(fullSpelling(honours.cities, trimmedUtf8(fixedView(field))));
    };
    row.values = {f.year,
                  city(r.lastName) + " " + f.teams[0],
                  leagueOf(f.leagues),
                  city(r.league) + " " + f.teams[1],
                  leagueOf(otherLeague(f.leagues)),
                  games[0],
                  games[1],
                  games[2]};
    row.facts = std::move(f);
    return row;
  };
  return pending;
}

PendingTable allTimeLeadersRows(const DataDirectory& directory, const PrintedListEntry& list,
                                const Honours& honours, bool withText) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = plainWords(kAllTimeLeadersTitle);
  table.columns = printedListColumns(list);
  // The text shows the leaders' own lines; the rows are the honours file's.
  if (withText) {
    const auto leaders = std::make_unique<LeaderLines>();
    readNamingFile(directory, data_file::kAllTimeLeaders.opened,
                   [&] { loadLeaderLines(directory, *leaders); });
    for (int k = 1; k <= leaders->count; ++k)
      table.textLines.push_back(leaderLineFields(*leaders, k));
  }
  pending.facts.resize(honours.careers.size());
  pending.makeRow = [&honours](std::size_t i, RowFacts, RowParts) {
    const HonoursCareer& career = honours.careers[i];
    const PlayerNames player = playerNames(honours, career.playerId, "", "");
    PrintedRow row;
    row.values = {std::string(career.category),
                  std::string(career.rank),
                  player.playerId,
                  player.firstName,
                  player.lastName,
                  std::string(career.figure),
                  careerNote(career.category)};
    row.facts.playerId = player.playerId;
    return row;
  };
  return pending;
}

// "Larsen (a)" as "Larsen" and the words of footnote "(a)".
std::pair<std::string, std::string> withoutFootnoteMark(const std::string& shownLast) {
  for (const PlacedText& footnote : kPerfectGamesFootnotes) {
    const std::string_view text = footnote.text;
    const std::string_view mark = text.substr(0, text.find(' '));
    if (shownLast.ends_with(" " + std::string(mark))) {
      const std::string name = shownLast.substr(0, shownLast.size() - mark.size() - 1);
      return {trimmedUtf8(name), std::string(text.substr(mark.size() + 1))};
    }
  }
  return {shownLast, ""};
}

// The honours file's record of the perfect game of that year and pitcher, or nullptr.
const HonoursPerfectGame* perfectGameOf(const Honours& honours, std::string_view year,
                                        std::string_view shownLast) {
  for (const HonoursPerfectGame& game : honours.perfectGames) {
    if (game.year == year && game.shownLast == shownLast)
      return &game;
  }
  return nullptr;
}

// The facts of a perfect game: its year, its pitcher's league, his id, and where the clubs
// are read, the pitcher's club and its opponent with their cities.
RowFacts perfectGameFacts(const PerfectGame& game, const Honours& honours) {
  const std::string year = trimmedUtf8(game[0]);
  const HonoursPerfectGame* known =
      perfectGameOf(honours, year, withoutFootnoteMark(trimmedUtf8(game[1])).first);
  RowFacts facts{year, trimmedUtf8(game[5]), {}, {}, known ? std::string(known->playerId) : ""};
  int season = 0;
  const auto [end, error] =
      std::from_chars(facts.year.data(), facts.year.data() + facts.year.size(), season);
  if (known == nullptr || honours.clubs.empty() || error != std::errc() ||
      end != facts.year.data() + facts.year.size())
    return facts;
  const HonoursClub* team = clubOf(honours, season, known->teamId);
  const HonoursClub* opponent = clubOf(honours, season, known->opponentId);
  if (team != nullptr && opponent != nullptr) {
    facts.teams = {std::string(team->nickname), std::string(opponent->nickname)};
    facts.cities = {std::string(team->city), std::string(opponent->city)};
  }
  return facts;
}

PendingTable perfectGamesRows(const DataDirectory& directory, const PrintedListEntry& list,
                              const Honours& honours) {
  const auto games = std::make_shared<std::vector<PerfectGame>>();
  readNamingFile(directory, data_file::kPerfectGames.opened, [&] {
    TextFieldReader reader = openTextFile(directory, data_file::kPerfectGames.opened);
    while (!atEnd(reader)) games->push_back(readPerfectGame(reader));
    closeTextFile(reader);
  });
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = plainWords(kPerfectGamesTitle);
  table.heads.assign(kPerfectGamesColumnHeads.begin(), kPerfectGamesColumnHeads.end());
  table.columns = printedListColumns(list);
  table.notes.assign(kPerfectGamesFootnotes.begin(), kPerfectGamesFootnotes.end());
  for (const PlacedText& footnote : kPerfectGamesFootnotes) {
    const std::string mark(footnote.text.substr(0, footnote.text.find(' ')));
    table.noteNeeds.push_back([mark](const PrintedRow& row) { return showsMark(row, mark); });
  }
  for (const PerfectGame& game : *games) pending.facts.push_back(perfectGameFacts(game, honours));
  pending.makeRow = [&honours, games](std::size_t i, RowFacts f, RowParts) {
    const PerfectGame& game = (*games)[i];
    PrintedRow row;
    row.shown = perfectGameFields(game);
    const auto [last, note] = withoutFootnoteMark(trimmedUtf8(game[1]));
    const PlayerNames player = playerNames(honours, f.playerId, trimmedUtf8(game[2]), last);
    const auto clubValue = [](const std::vector<std::string>& of, std::size_t club) {
      return club < of.size() ? of[club] : std::string();
    };
    row.values = {f.year,
                  leagueOf(f.leagues),
                  player.playerId,
                  player.firstName,
                  player.lastName,
                  clubValue(f.teams, 0),
                  clubValue(f.teams, 1),
                  clubValue(f.cities, 0),
                  clubValue(f.cities, 1),
                  trimmedUtf8(game[4]),
                  note};
    row.facts = std::move(f);
    return row;
  };
  return pending;
}

// The room of a note's line, from the list's first column to the 80th.
constexpr std::size_t kNoteWidth = static_cast<std::size_t>(80 - kStatisticColumns[0] + 1);

// The figure column's head: its name in capitals, "stolen_bases" as "STOLEN BASES".
std::string figureHead(std::string_view column) {
  std::string head = upperCased(column);
  std::replace(head.begin(), head.end(), '_', ' ');
  return head;
}

// A category's leaders of one league, laid out as the screens' lists of a statistic.
PendingTable leagueLeadersRows(const PrintedListEntry& list, const Honours& honours) {
  const LeaderCategory& category = *list.category;
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = printedListCaption(list);
  const auto& figure =
      table.texts.emplace_back(std::make_shared<const std::string>(figureHead(category.column)));
  table.heads = {{kStatisticHeads.year, "YEAR"},
                 {kStatisticHeads.player, "PLAYER"},
                 {kStatisticHeads.team, "TEAM"},
                 {kStatisticColumns[4], *figure}};
  table.columns = printedListColumns(list);
  // What the record books of 1960 did not keep of the category, under the rows where a row
  // it speaks of is printed.
  for (std::string& line : wrappedWords(category.caveat, kNoteWidth)) {
    const auto& note = table.texts.emplace_back(std::make_shared<const std::string>(line));
    table.notes.push_back({kStatisticColumns[0], *note});
    table.noteNeeds.push_back(
        [&category](const PrintedRow& row) { return caveatConcernsRow(category, row.facts); });
  }
  std::vector<const HonoursLeader*> leaders;
  for (const HonoursLeader& leader : honours.leaders) {
    if (leader.category != &category || leader.league != std::string_view(&list.league, 1))
      continue;
    leaders.push_back(&leader);
    pending.facts.push_back(honoursRowFacts(honours, leader, list.award));
  }
  const bool noted = table.columns.back() == "note";
  pending.makeRow = [&honours, leaders, noted](std::size_t i, RowFacts facts, RowParts parts) {
    const HonoursLeader& leader = *leaders[i];
    AwardRow shown;
    assignFixed(shown.year, utf8ToCp437(leader.year));
    assignFixed(shown.firstName, utf8ToCp437(leader.shownFirst));
    assignFixed(shown.lastName, utf8ToCp437(leader.shownLast));
    assignFixed(shown.team, utf8ToCp437(leader.shownTeam));
    assignFixed(shown.statistic, utf8ToCp437(leader.figure));
    AwardListView statisticList;
    statisticList.columns = kStatisticColumns;
    PrintedRow row = awardRow(
        parts.shown ? awardRowFields(statisticList, shown) : RowFields{},
        parts.values ? playerNames(honours, leader.playerId, leader.shownFirst, leader.shownLast)
                     : PlayerNames{},
        std::move(facts), std::string(leader.figure), parts);
    if (parts.values && noted)
      row.values.push_back(unofficialNote(*leader.category, leader.year, leader.league));
    return row;
  };
  return pending;
}

// The heads of the pennant winners, over their fields.
constexpr std::array<PlacedText, 5> kPennantHeads{
    {{10, "YEAR"}, {21, "LEAGUE"}, {36, "TEAM"}, {52, "WON"}, {60, "LOST"}}};

PendingTable pennantWinnersRows(const PrintedListEntry& list, const Honours& honours) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = printedListCaption(list);
  table.heads.assign(kPennantHeads.begin(), kPennantHeads.end());
  table.columns = printedListColumns(list);
  for (const HonoursPennant& pennant : honours.pennants)
    pending.facts.push_back({std::string(pennant.year),
                             std::string(pennant.league),
                             {std::string(fullSpelling(honours.nicknames, pennant.shownTeam))},
                             {},
                             {}});
  pending.makeRow = [&honours](std::size_t i, RowFacts f, RowParts) {
    const HonoursPennant& pennant = honours.pennants[i];
    const auto at = [](std::size_t head) { return kPennantHeads[head].column; };
    PrintedRow row;
    row.shown = {{"year", at(0), utf8ToCp437(pennant.year)},
                 {"league", at(1), pennant.league == "A" ? "American" : "National"},
                 {"team", at(2), utf8ToCp437(pennant.shownTeam)},
                 {"wins", at(3), utf8ToCp437(pennant.wins)},
                 {"losses", at(4), utf8ToCp437(pennant.losses)}};
    row.values = {f.year, leagueOf(f.leagues), f.teams[0], std::string(pennant.wins),
                  std::string(pennant.losses)};
    row.facts = std::move(f);
    return row;
  };
  return pending;
}

// The heads of the teams, over their fields.
constexpr std::array<PlacedText, 5> kClubHeads{
    {{1, "YEARS"}, {12, "LEAGUE"}, {20, "CITY"}, {35, "TEAM"}, {52, "FRANCHISE"}}};

// "1901-1902"; "1901" for one season.
std::string seasonsText(const HonoursClub& club) {
  const std::string first = std::to_string(club.firstYear);
  return club.lastYear == club.firstYear ? first : first + "-" + std::to_string(club.lastYear);
}

PendingTable clubRows(const PrintedListEntry& list, const Honours& honours) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = upperCased(printedListTitle(list));
  table.heads.assign(kClubHeads.begin(), kClubHeads.end());
  table.columns = printedListColumns(list);
  for (const HonoursClub& club : honours.clubs) {
    RowFacts facts{std::to_string(club.firstYear),
                   std::string(club.league.substr(0, 1)),
                   {std::string(club.nickname)},
                   {},
                   {}};
    facts.cities = {std::string(club.city)};
    facts.lastYear = club.lastYear;
    pending.facts.push_back(std::move(facts));
  }
  pending.makeRow = [&honours](std::size_t i, RowFacts f, RowParts) {
    const HonoursClub& club = honours.clubs[i];
    const std::string franchise = franchiseName(honours, club.franchiseId);
    const auto at = [](std::size_t head) { return kClubHeads[head].column; };
    PrintedRow row;
    row.shown = {{"years", at(0), seasonsText(club)},
                 {"league", at(1), leagueOf(f.leagues)},
                 {"city", at(2), utf8ToCp437(club.city)},
                 {"team", at(3), utf8ToCp437(club.nickname)},
                 {"franchise", at(4), utf8ToCp437(franchise)}};
    row.values = {f.year,
                  std::to_string(f.lastYear),
                  leagueOf(f.leagues),
                  std::string(club.city),
                  std::string(club.nickname),
                  std::string(club.teamId),
                  std::string(club.franchiseId),
                  franchise};
    row.facts = std::move(f);
    return row;
  };
  return pending;
}
}  // namespace

PendingTable listRows(const DataDirectory& directory, const PrintedListEntry& list,
                      const Honours& honours, bool withText) {
  switch (list.source) {
    case ListSource::AwardList:
      return awardListRows(directory, list, honours);
    case ListSource::WorldSeries:
      return worldSeriesRows(directory, list, honours);
    case ListSource::AllTimeLeaders:
      return allTimeLeadersRows(directory, list, honours, withText);
    case ListSource::PerfectGames:
      return perfectGamesRows(directory, list, honours);
    case ListSource::LeagueLeaders:
      return leagueLeadersRows(list, honours);
    case ListSource::PennantWinners:
      return pennantWinnersRows(list, honours);
    case ListSource::Standings:
      return standingsRows(list, honours);
    case ListSource::TripleCrowns:
      return tripleCrownsRows(list, honours);
    case ListSource::HonourWinners:
      return honourRows(list, honours);
    case ListSource::Clubs:
      return clubRows(list, honours);
  }
  throw std::logic_error("a printed list names no source");
}

}  // namespace qv
