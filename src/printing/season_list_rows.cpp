// The standings, the triple crowns and the Gold Gloves as pending rows: the facts from the
// honours file's parts, the text laid out in columns of its own, the values in full.
#include "printing/season_list_rows.h"

#include <array>
#include <memory>

#include "printing/printed_rows.h"
#include "screen/cp437.h"

namespace qv {

namespace {
// `text` with blanks before it, `width` long at least: a figure set right in its column.
std::string rightAligned(std::string_view text, std::size_t width) {
  std::string aligned(width > text.size() ? width - text.size() : 0, ' ');
  return aligned + std::string(text);
}

std::string leagueName(std::string_view letter) {
  return letter == "A" ? "American" : letter == "N" ? "National" : std::string(letter);
}

// "AL" -> "A": the league letters the filters test.
std::string leagueLetterOf(std::string_view league) {
  return league == "AL" ? "A" : league == "NL" ? "N" : std::string(league);
}

// The first season the lists show, and the leagues.
constexpr int kFirstListedSeason = 1901;
bool listedSeason(const HonoursStanding& club) {
  return (club.league == "AL" || club.league == "NL") &&
         club.year >= std::to_string(kFirstListedSeason);
}

// W / (W + L) to three places, rounded half up: ".643", "1.000"; empty without a decision.
std::string percentageOf(std::string_view wins, std::string_view losses) {
  const long won = std::stol(std::string(wins));
  const long decisions = won + std::stol(std::string(losses));
  if (decisions == 0)
    return "";
  const long thousandths = (2000 * won + decisions) / (2 * decisions);
  std::string digits = std::to_string(thousandths % 1000);
  digits.insert(0, 3 - digits.size(), '0');
  return (thousandths >= 1000 ? std::to_string(thousandths / 1000) : "") + "." + digits;
}

// The heads of the standings and the columns of their fields.
constexpr int kPlaceColumn = 1, kTeamColumn = 7, kWonColumn = 34, kLostColumn = 40,
              kTiedColumn = 46, kPercentageColumn = 52, kBehindColumn = 58;
constexpr std::array<PlacedText, 7> kStandingHeads{{{kPlaceColumn, "PLACE"},
                                                    {kTeamColumn, "TEAM"},
                                                    {kWonColumn, "WON"},
                                                    {kLostColumn, "LOST"},
                                                    {kTiedColumn, "TIED"},
                                                    {kPercentageColumn + 1, "PCT."},
                                                    {kBehindColumn, "BEHIND"}}};
constexpr PlacedText kPennantNote{kPlaceColumn, "* won the pennant"};

// A list's rows are those of the honours file with the pending table's lifetime.
RowField shownField(std::string_view name, int column, std::string_view text) {
  return {name, column, utf8ToCp437(text)};
}
}  // namespace

PendingTable standingsRows(const PrintedListEntry& list, const Honours& honours) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = printedListCaption(list);
  table.heads.assign(kStandingHeads.begin(), kStandingHeads.end());
  table.columns = printedListColumns(list);
  table.notes = {kPennantNote};
  table.noteNeeds = {[](const PrintedRow& row) { return showsMark(row, " *"); }};
  std::vector<const HonoursStanding*> clubs;
  for (const HonoursStanding& club : honours.standings) {
    if (!listedSeason(club))
      continue;
    clubs.push_back(&club);
    pending.facts.push_back({std::string(club.year),
                             leagueLetterOf(club.league),
                             {std::string(club.nickname)},
                             {},
                             {}});
  }
  pending.makeRow = [clubs](std::size_t i, RowFacts facts, RowParts) {
    const HonoursStanding& club = *clubs[i];
    const bool pennant = club.pennant == "yes";
    const std::string percentage = percentageOf(club.wins, club.losses);
    PrintedRow row;
    row.heading = std::string(club.year) + " " + leagueName(facts.leagues) + " League";
    const std::string team = std::string(club.city) + " " + std::string(club.nickname);
    row.shown = {shownField("place", kPlaceColumn, rightAligned(club.place, 3)),
                 shownField("team", kTeamColumn, team + (pennant ? " *" : "")),
                 shownField("wins", kWonColumn, rightAligned(club.wins, 3)),
                 shownField("losses", kLostColumn, rightAligned(club.losses, 4)),
                 shownField("ties", kTiedColumn, rightAligned(club.ties, 4)),
                 shownField("winning_percentage", kPercentageColumn, rightAligned(percentage, 5)),
                 shownField("games_behind", kBehindColumn,
                            rightAligned(club.gamesBehind == "0" ? "-" : club.gamesBehind, 6))};
    row.values = {facts.year,
                  leagueOf(facts.leagues),
                  std::string(club.place),
                  std::string(club.city),
                  std::string(club.nickname),
                  std::string(club.wins),
                  std::string(club.losses),
                  std::string(club.ties),
                  percentage,
                  std::string(club.gamesBehind),
                  pennant ? "true" : "false"};
    row.facts = std::move(facts);
    return row;
  };
  return pending;
}

namespace {
// The columns of the crowns' text: the player's as the search results show him.
constexpr int kCrownYearColumn = 1, kCrownFirstColumn = 8, kCrownLastColumn = 18,
              kCrownLeagueColumn = 31, kCrownTeamColumn = 41;
constexpr std::array<int, 3> kCrownFigureColumns{51, 59, 67};
constexpr std::array<PlacedText, 5> kCrownHeads{{{kCrownYearColumn, "YEAR"},
                                                 {kCrownFirstColumn + 4, "PLAYER"},
                                                 {kCrownLeagueColumn, "LEAGUE"},
                                                 {kCrownTeamColumn, "TEAM"},
                                                 {kCrownFigureColumns[0], "FIGURES"}}};
constexpr PlacedText kSharedLeadNote{kCrownYearColumn,
                                     "* a lead shared with another player, which counts as a lead"};

// "Batting Triple Crown: batting average, home runs, runs batted in".
std::string crownHeading(const TripleCrown& crown) {
  std::string heading = std::string(crown.title) + ":";
  for (std::size_t i = 0; i < crown.categories.size(); ++i) {
    std::string words(leaderCategoryCoded(crown.categories[i])->column);
    for (char& c : words) c = c == '_' ? ' ' : c;
    heading += (i == 0 ? " " : ", ") + words;
  }
  return heading;
}

bool sharedLead(const HonoursTripleCrown& holder, std::string_view category) {
  std::string_view tied = holder.tied;
  while (!tied.empty()) {
    const std::size_t comma = std::min(tied.find(','), tied.size());
    if (tied.substr(0, comma) == category)
      return true;
    tied.remove_prefix(std::min(comma + 1, tied.size()));
  }
  return false;
}

// "tied for the lead in home runs", or empty.
std::string sharedLeadNote(const HonoursTripleCrown& holder) {
  std::string note;
  for (const std::string_view code : holder.crown->categories) {
    if (!sharedLead(holder, code))
      continue;
    std::string words(leaderCategoryCoded(code)->column);
    for (char& c : words) c = c == '_' ? ' ' : c;
    note += (note.empty() ? "tied for the lead in " : " and ") + words;
  }
  return note;
}
}  // namespace

PendingTable tripleCrownsRows(const PrintedListEntry& list, const Honours& honours) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = printedListCaption(list);
  table.heads.assign(kCrownHeads.begin(), kCrownHeads.end());
  table.columns = printedListColumns(list);
  table.notes = {kSharedLeadNote};
  table.noteNeeds = {[](const PrintedRow& row) { return showsMark(row, "*"); }};
  std::vector<const HonoursTripleCrown*> holders;
  for (const TripleCrown& crown : kTripleCrowns)
    for (const HonoursTripleCrown& holder : honours.tripleCrowns) {
      if (holder.crown != &crown)
        continue;
      holders.push_back(&holder);
      pending.facts.push_back(honoursRowFacts(honours, holder, {}));
    }
  const std::vector<std::string_view> columns = table.columns;
  pending.makeRow = [&honours, holders, columns](std::size_t i, RowFacts facts, RowParts parts) {
    const HonoursTripleCrown& holder = *holders[i];
    const TripleCrown& crown = *holder.crown;
    PrintedRow row;
    row.heading = crownHeading(crown);
    if (parts.shown) {
      row.shown = {shownField("year", kCrownYearColumn, holder.year),
                   shownField("first_name", kCrownFirstColumn, holder.shownFirst),
                   shownField("last_name", kCrownLastColumn, holder.shownLast),
                   shownField("league", kCrownLeagueColumn, leagueName(holder.league)),
                   shownField("team", kCrownTeamColumn, holder.shownTeam)};
      for (std::size_t f = 0; f < crown.categories.size(); ++f)
        row.shown.push_back(shownField(
            "figure", kCrownFigureColumns[f],
            std::string(holder.figures[f]) + (sharedLead(holder, crown.categories[f]) ? "*" : "")));
    }
    if (parts.values) {
      const PlayerNames player =
          playerNames(honours, holder.playerId, holder.shownFirst, holder.shownLast);
      row.values = {facts.year,
                    leagueOf(facts.leagues),
                    player.playerId,
                    player.firstName,
                    player.lastName,
                    facts.teams.empty() ? std::string() : facts.teams.front(),
                    std::string(crown.code)};
      row.values.resize(columns.size());
      // Each figure under its category's column; the other crown's columns stay null.
      for (std::size_t f = 0; f < crown.categories.size(); ++f) {
        const std::string_view column = leaderCategoryCoded(crown.categories[f])->column;
        for (std::size_t c = 0; c < columns.size(); ++c)
          if (columns[c] == column)
            row.values[c] = std::string(holder.figures[f]);
      }
      row.values.back() = sharedLeadNote(holder);
    }
    row.facts = std::move(facts);
    return row;
  };
  return pending;
}

namespace {
constexpr int kHonourYearColumn = 1, kHonourLeagueColumn = 12, kHonourFigureColumn = 22,
              kHonourFirstColumn = 29, kHonourLastColumn = 39, kHonourTeamColumn = 53;
constexpr std::array<PlacedText, 5> kHonourHeads{{{kHonourYearColumn, "YEAR"},
                                                  {kHonourLeagueColumn, "LEAGUE"},
                                                  {kHonourFigureColumn, "POS."},
                                                  {kHonourFirstColumn + 4, "PLAYER"},
                                                  {kHonourTeamColumn, "TEAM"}}};
constexpr PlacedText kBothLeaguesNote{
    kHonourYearColumn, "1957: one award for both leagues; the league shown is his club's."};
}  // namespace

PendingTable honourRows(const PrintedListEntry& list, const Honours& honours) {
  PendingTable pending;
  PrintedTable& table = pending.table;
  table.title = printedListCaption(list);
  table.heads.assign(kHonourHeads.begin(), kHonourHeads.end());
  table.columns = printedListColumns(list);
  table.notes = {kBothLeaguesNote};
  table.noteNeeds = {[](const PrintedRow& row) { return row.facts.year == "1957"; }};
  std::vector<const HonoursLeader*> winners;
  for (const HonoursLeader& winner : honours.leaders) {
    if (winner.kind->code != list.award)
      continue;
    winners.push_back(&winner);
    pending.facts.push_back(honoursRowFacts(honours, winner, list.award));
  }
  pending.makeRow = [&honours, winners](std::size_t i, RowFacts facts, RowParts parts) {
    const HonoursLeader& winner = *winners[i];
    RowFields shown;
    if (parts.shown)
      shown = {shownField("year", kHonourYearColumn, winner.year),
               shownField("league", kHonourLeagueColumn, leagueName(winner.league)),
               shownField("position", kHonourFigureColumn, winner.figure),
               shownField("first_name", kHonourFirstColumn, winner.shownFirst),
               shownField("last_name", kHonourLastColumn, winner.shownLast),
               shownField("team", kHonourTeamColumn, winner.shownTeam)};
    return awardRow(std::move(shown),
                    parts.values
                        ? playerNames(honours, winner.playerId, winner.shownFirst, winner.shownLast)
                        : PlayerNames{},
                    std::move(facts), std::string(winner.figure), parts);
  };
  return pending;
}

}  // namespace qv
