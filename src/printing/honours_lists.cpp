// The lists that only the honours file holds: the wins and strikeout leaders of each league,
// laid out as the award lists of figures are, and the pennant winners.
#include "printing/honours_lists.h"

#include "data/award_file.h"
#include "printing/printed_rows.h"
#include "screen/text_console.h"
#include "viewers/award_list_viewer.h"
#include "viewers/list_catalogue.h"

namespace qv {

namespace {
// "Wins Leaders, American League" as the screens' titles print: "WINS LEADERS - AMERICAN
// LEAGUE".
std::string printedTitleOf(const PrintedListEntry& list) {
  std::string title = upperCased(printedListTitle(list));
  if (const std::size_t comma = title.find(", "); comma != std::string::npos)
    title.replace(comma, 2, " - ");
  return title;
}

// The wins or strikeout leaders of one league, laid out as an award list of figures.
PrintedTable leadersOfLeagueTable(const PrintedListEntry& list, const Honours& honours) {
  const std::vector<HonoursLeader>& leaders =
      list.source == ListSource::WinsLeaders ? honours.wins : honours.strikeouts;
  AwardListView view = listViewOf(catalogueEntry(CatalogueList::AmericanHomeRuns));
  PrintedTable table;
  table.title = printedTitleOf(list);
  const int figureColumn = view.columns[4];
  table.heads = {{view.columns[0], "YEAR"},
                 {view.columns[1] + 5, "PLAYER"},
                 {view.columns[3], "TEAM"},
                 {figureColumn, list.source == ListSource::WinsLeaders ? "WINS" : "STRIKEOUTS"}};
  table.columns = printedListColumns(list);
  for (const HonoursLeader& leader : leaders) {
    if (leader.league != std::string(1, list.league))
      continue;
    AwardRow shown;
    assignFixed(shown.year, cp437Of(leader.year));
    assignFixed(shown.firstName, cp437Of(leader.shownFirst));
    assignFixed(shown.lastName, cp437Of(leader.shownLast));
    assignFixed(shown.team, cp437Of(leader.shownTeam));
    assignFixed(shown.statistic, cp437Of(leader.figure));
    const PlayerNames player =
        playerNames(honours, leader.playerId, leader.shownFirst, leader.shownLast);
    table.rows.push_back(awardRow(awardRowFields(view, shown), player, leader.year, leader.league,
                                  fullSpelling(honours.nicknames, leader.shownTeam), list.award,
                                  leader.figure));
  }
  return table;
}

PrintedTable pennantsTable(const PrintedListEntry& list, const Honours& honours) {
  PrintedTable table;
  table.title = printedTitleOf(list);
  table.heads = {{10, "YEAR"}, {21, "LEAGUE"}, {36, "TEAM"}, {52, "WON"}, {60, "LOST"}};
  table.columns = printedListColumns(list);
  for (const HonoursPennant& pennant : honours.pennants) {
    const std::string team = fullSpelling(honours.nicknames, pennant.shownTeam);
    PrintedRow row;
    row.shown = {{"year", 10, cp437Of(pennant.year)},
                 {"league", 21, pennant.league == "A" ? "American" : "National"},
                 {"team", 36, cp437Of(pennant.shownTeam)},
                 {"wins", 52, cp437Of(pennant.wins)},
                 {"losses", 60, cp437Of(pennant.losses)}};
    row.values = {pennant.year, leagueOf(pennant.league), team, pennant.wins, pennant.losses};
    row.facts = {pennant.year, pennant.league, {team}, {}, {}};
    table.rows.push_back(std::move(row));
  }
  return table;
}
}  // namespace

PrintedTable honoursListTable(const PrintedListEntry& list, const Honours& honours) {
  return list.source == ListSource::PennantWinners ? pennantsTable(list, honours)
                                                   : leadersOfLeagueTable(list, honours);
}

}  // namespace qv
