// The table of the printed lists, and what is read from it: titles, columns, filters.
#include "printing/printed_list_table.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "data/award_kinds.h"
#include "data/fixed_text.h"
#include "data/letter_case.h"
#include "data/triple_crowns.h"
#include "menus/built_in_menu.h"
#include "printing/closest_names.h"
#include "printing/printed_columns.h"
#include "screen/text_console.h"
#include "viewers/list_catalogue.h"

namespace qv {

namespace {
using enum CatalogueList;
using enum ListSource;

constexpr PrintedListEntry screens(std::string_view name, CatalogueList list,
                                   std::string_view award) {
  return {.name = name, .source = AwardList, .catalogue = list, .award = award};
}

// The lists of the Main menu, and the pennant winners beside them.
constexpr PrintedListEntry kMainLists[] = {
    {.name = "world-series", .source = WorldSeries},
    screens("ws-mvp", WorldSeriesMvps, "ws-mvp"),
    {.name = "perfect-games", .source = PerfectGames},
    screens("hall-of-fame", HallOfFame, "hall-of-fame"),
    {.name = "pennant-winners", .source = PennantWinners, .title = "Pennant Winners"},
    {.name = "standings", .source = Standings, .title = "Standings"},
    {.name = "triple-crowns", .source = TripleCrowns, .title = "Triple Crowns"},
    {.name = "gold-gloves", .source = HonourWinners, .award = "gold-glove", .title = "Gold Gloves"},
    {.name = "teams", .source = Clubs, .title = "Teams of the American and National Leagues"},
};

// The League menu's lists: each league's list of an award, named by the award's code after
// the league's ("nl-mvp", "al-mvp").
struct LeagueLists {
  std::string_view award;
  CatalogueList national, american;
};
constexpr LeagueLists kLeagueLists[] = {
    {"mvp", NationalMvp, AmericanMvp},
    {"rookie", NationalRookie, AmericanRookie},
    {"cy-young", NationalCyYoung, AmericanCyYoung},
    {"batting", NationalBatting, AmericanBatting},
    {"rbi", NationalRbi, AmericanRbi},
    {"home-runs", NationalHomeRuns, AmericanHomeRuns},
    {"era", NationalEra, AmericanEra},
};

// The Leaders menu's lists.
constexpr PrintedListEntry kLeadersLists[] = {
    {.name = "leaders", .source = AllTimeLeaders},
    screens("career-home-runs", CareerHomeRuns, "career-home-runs"),
    screens("most-rbi", MostRbiPerYear, "rbi"),
    screens("most-home-runs", MostHomeRunsPerYear, "home-runs"),
    screens("highest-average", HighestAveragePerYear, "batting"),
};

// The table whole, the names of a league's lists kept beside it.
struct ListTable {
  std::vector<std::string> leagueListNames;
  std::vector<PrintedListEntry> entries;
};

ListTable makeListTable() {
  ListTable table;
  std::vector<const LeaderCategory*> printedOnly;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (keptInHonoursFile(category))
      printedOnly.push_back(&category);
  }
  // The names first, so that the entries' views into them stay put: each league's lists of
  // the screens, then of the categories only the printing shows.
  for (const char league : {'N', 'A'}) {
    const std::string prefix = league == 'N' ? "nl-" : "al-";
    for (const LeagueLists& lists : kLeagueLists)
      table.leagueListNames.push_back(prefix + std::string(lists.award));
    for (const LeaderCategory* category : printedOnly)
      table.leagueListNames.push_back(prefix + std::string(category->code));
  }
  std::size_t named = 0;
  const auto addLeagueLists = [&](char league) {
    for (const LeagueLists& lists : kLeagueLists)
      table.entries.push_back({.name = table.leagueListNames[named++],
                               .source = AwardList,
                               .catalogue = league == 'N' ? lists.national : lists.american,
                               .award = lists.award});
    for (const LeaderCategory* category : printedOnly)
      table.entries.push_back({.name = table.leagueListNames[named++],
                               .source = LeagueLeaders,
                               .category = category,
                               .league = league,
                               .award = category->code});
  };
  const auto add = [&](std::span<const PrintedListEntry> lists) {
    table.entries.insert(table.entries.end(), lists.begin(), lists.end());
  };
  add(kMainLists);
  addLeagueLists('N');
  addLeagueLists('A');
  add(kLeadersLists);
  return table;
}

const ListTable& listTable() {
  static const ListTable table = makeListTable();
  return table;
}

bool shows(const ItemAction& action, const PrintedListEntry& entry) {
  switch (entry.source) {
    case ListSource::AwardList:
      return action.kind == MenuAction::AwardList && action.list == entry.catalogue;
    case WorldSeries:
      return action.kind == MenuAction::WorldSeriesResults;
    case AllTimeLeaders:
      return action.kind == MenuAction::AllTimeLeaders;
    case PerfectGames:
      return action.kind == MenuAction::PerfectGames;
    default:
      return false;
  }
}

// "AMERICAN LEAGUE" as "American League".
std::string capitalisedWords(std::string_view capitals) {
  std::string words(capitals);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && words[i - 1] != ' ')
      words[i] = foldedLetter(words[i]);
  }
  return words;
}

// The item's caption without its key part, and the league of its column where the menu
// shows one.
std::string titleOf(const BuiltInMenuItem& item) {
  std::string title(withoutBlanksAround(item.label.substr(kMenuKeyPartLength)));
  if (const std::string_view column = columnCaptionOf(item); !column.empty())
    title += ", " + capitalisedWords(column);
  return title;
}

// The award lists of both leagues together: the Hall of Fame and the career home runs,
// whose records carry no league and no team.
bool ofBothLeagues(const PrintedListEntry& entry) {
  return entry.source == AwardList &&
         catalogueEntry(entry.catalogue).filterField == FilterField::League &&
         catalogueEntry(entry.catalogue).filterLetter == ' ';
}
}  // namespace

std::span<const PrintedListEntry> printedListTable() {
  return listTable().entries;
}

const PrintedListEntry* findPrintedList(std::string_view name) {
  for (const PrintedListEntry& entry : printedListTable()) {
    if (entry.name == name)
      return &entry;
  }
  return nullptr;
}

const PrintedListEntry* printedListOf(const ItemAction& action) {
  for (const PrintedListEntry& entry : printedListTable()) {
    if (shows(action, entry))
      return &entry;
  }
  return nullptr;
}

bool comesFromHonours(const PrintedListEntry& entry) {
  return entry.source == LeagueLeaders || entry.source == PennantWinners ||
         entry.source == Standings || entry.source == TripleCrowns ||
         entry.source == HonourWinners || entry.source == Clubs;
}

std::string printedListTitle(const PrintedListEntry& entry) {
  if (entry.category != nullptr)
    return std::string(entry.category->title) +
           (entry.league == 'A' ? ", American League" : ", National League");
  if (!entry.title.empty())
    return std::string(entry.title);
  for (const BuiltInMenuItem& item : builtInMenuItems()) {
    if (shows(item.action, entry))
      return titleOf(item);
  }
  return std::string(entry.name);
}

std::string printedListCaption(const PrintedListEntry& entry) {
  std::string title = upperCased(printedListTitle(entry));
  if (const std::size_t comma = title.find(", "); comma != std::string::npos)
    title.replace(comma, 2, " - ");
  return title;
}

std::string printedListNames() {
  std::size_t width = 0;
  for (const PrintedListEntry& list : printedListTable()) width = std::max(width, list.name.size());
  std::string text;
  for (const PrintedListEntry& list : printedListTable()) {
    std::string name(list.name);
    name.resize(width + 2, ' ');
    text += name + printedListTitle(list) + "\n";
  }
  return text;
}

std::string printingOnlyLeaders() {
  std::vector<std::string> words;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (!keptInHonoursFile(category))
      continue;
    std::string_view title = category.title;
    if (title.ends_with(" Leaders"))
      title.remove_suffix(std::string_view(" Leaders").size());
    words.push_back(foldedCase(title));
  }
  std::string phrase;
  for (std::size_t i = 0; i < words.size(); ++i)
    phrase += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  return phrase + " leaders";
}

std::vector<std::string> closestListNames(std::string_view name) {
  std::vector<NameCandidate> candidates;
  for (const PrintedListEntry& entry : printedListTable())
    candidates.push_back({comparedName(entry.name), std::string(entry.name)});
  return closestNames(name, candidates, candidates.size());
}

std::vector<std::string_view> printedListColumns(const PrintedListEntry& entry) {
  switch (entry.source) {
    case WorldSeries:
      return {"year", "winner", "winner_league", "loser", "loser_league", "wins", "losses", "ties"};
    case AllTimeLeaders:
      return {"category", "rank", "player_id", "first_name", "last_name", "figure", "note"};
    case PerfectGames:
      return {"year",     "league",    "player_id",     "first_name", "last_name", "team",
              "opponent", "team_city", "opponent_city", "score",      "note"};
    case PennantWinners:
      return {"year", "league", "team", "wins", "losses"};
    case Standings:
      return {"year",   "league", "place", "team_city",          "team",
              "wins",   "losses", "ties",  "winning_percentage", "games_behind",
              "pennant"};
    case TripleCrowns: {
      std::vector<std::string_view> columns{"year",      "league", "player_id", "first_name",
                                            "last_name", "team",   "crown"};
      for (const TripleCrown& crown : kTripleCrowns)
        for (const std::string_view category : crown.categories)
          columns.push_back(leaderCategoryCoded(category)->column);
      columns.push_back("note");
      return columns;
    }
    case Clubs:
      return {"first_year", "last_year", "league",       "city",
              "team",       "team_id",   "franchise_id", "franchise"};
    case ListSource::AwardList:
    case LeagueLeaders:
    case HonourWinners:
      break;
  }
  std::vector<std::string_view> columns{"year",      "league", "player_id", "first_name",
                                        "last_name", "team",   "award"};
  const AwardKind* kind = awardKindNamed(entry.award);
  if (kind != nullptr && !kind->figure.empty())
    columns.push_back(kind->figure);
  // The leaders of a category that some seasons did not keep say which.
  if (kind != nullptr && kind->category != nullptr && everUnofficial(*kind->category))
    columns.push_back("note");
  return columns;
}

std::vector<std::string_view> searchColumns() {
  std::vector<std::string_view> columns{"year",      "league", "player_id", "first_name",
                                        "last_name", "team",   "award",     "figure"};
  for (const std::string_view text : textFigureColumns()) columns.push_back(text);
  columns.push_back("note");
  return columns;
}

ListFilters filtersOf(const PrintedListEntry& entry) {
  switch (entry.source) {
    case AllTimeLeaders:
      return {};
    case WorldSeries:
    case PennantWinners:
    case Standings:
    case TripleCrowns:
    case PerfectGames:
    case Clubs:
      return {.year = true, .league = true, .team = true};
    case ListSource::AwardList:
    case LeagueLeaders:
    case HonourWinners:
      break;
  }
  if (ofBothLeagues(entry))
    return {.year = true, .award = true};
  return {.year = true, .league = true, .team = true, .award = true};
}

}  // namespace qv
