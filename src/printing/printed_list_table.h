// The printed lists, one table: each list's name, where its rows come from and the award its
// rows hold. Each league's lists are named by the league and the award's code (nl-mvp,
// al-era), those of the leader categories that no screen shows made from the categories'
// table; the others are rows by name. The printing, the help text, the manual page and the
// tests read it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/leader_categories.h"
#include "menus/built_in_menu.h"
#include "viewers/viewers.h"

namespace qv {

enum class ListSource {
  AwardList,       // a list of the screens' catalogue
  WorldSeries,     // the World Series results
  AllTimeLeaders,  // the all-time leaders: lines of text on the screen, rows of the honours file
  PerfectGames,
  LeagueLeaders,   // a category's leaders of one league, which only the honours file keeps
  PennantWinners,  // the honours file's champions of each league
  Standings,       // the honours file's clubs of each league season, in order of finish
  TripleCrowns,    // the honours file's holders of the triple crowns
  HonourWinners,   // the winners of an honour that only the honours file keeps (award)
  Clubs,           // the honours file's clubs, by the seasons of each city and nickname
};

struct PrintedListEntry {
  std::string_view name{};  // "al-mvp"
  ListSource source = ListSource::AwardList;
  CatalogueList catalogue{};                 // of an AwardList source
  const LeaderCategory* category = nullptr;  // of LeagueLeaders
  char league = ' ';                         // of LeagueLeaders: 'A' or 'N'
  std::string_view award{};  // the code of the award its rows hold (awardKinds()); empty: none
  std::string_view title{};  // of a list that neither a menu nor a category names
};

// Every printed list, in the order of the menus, the lists no menu shows among them: a
// league's category lists after its lists of the screens.
std::span<const PrintedListEntry> printedListTable();

const PrintedListEntry* findPrintedList(std::string_view name);

// The list that a menu item's action shows on the screen, or nullptr.
const PrintedListEntry* printedListOf(const ItemAction& action);

// Whether the list's rows come from the honours file alone.
bool comesFromHonours(const PrintedListEntry& entry);

// As the menu shows the list, "Most Valuable Player, American League"; a category's title
// with its league; or the table's own.
std::string printedListTitle(const PrintedListEntry& entry);

// The title as the text of a list of the honours file prints it, as the screens' titles print:
// "Wins Leaders, American League" as "WINS LEADERS - AMERICAN LEAGUE".
std::string printedListCaption(const PrintedListEntry& entry);

// Every list's name and title, one a line.
std::string printedListNames();

// The leaders of the categories that only the printing shows, as a sentence names them, from
// their titles: "wins and strikeout leaders".
std::string printingOnlyLeaders();

// The names nearest to `name` (closestNames): those it begins, else those fewest edits away.
std::vector<std::string> closestListNames(std::string_view name);

// The columns the machine formats print the list under.
std::vector<std::string_view> printedListColumns(const PrintedListEntry& entry);

// The columns of the search and --all: a figure that is a number under "figure", one that is
// a text (a rookie's position) under its award's own column.
std::vector<std::string_view> searchColumns();

// What can narrow a list's rows: a list without years takes no --year, a list of both
// leagues no --league, and so on.
struct ListFilters {
  bool year = false;
  bool league = false;
  bool team = false;
  bool award = false;
};
ListFilters filtersOf(const PrintedListEntry& entry);

}  // namespace qv
