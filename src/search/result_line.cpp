// One result line: the award record of a matching entry in the results table's columns.
#include <algorithm>

#include "screen/screen_layout.h"
#include "search/index_scan.h"
#include "session/session.h"

namespace qv {

namespace {
constexpr int kFirstNameColumn = 8;
constexpr int kLastNameColumn = 18;
constexpr int kLeagueColumn = 31;
constexpr int kTeamColumn = 37;
constexpr int kAwardColumn = 46;
constexpr int kStatisticColumn = 70;
}  // namespace

std::string awardText(char awardCode) {
  const auto named =
      std::find_if(kAwardTypeNames.begin(), kAwardTypeNames.end(),
                   [awardCode](const AwardTypeName& name) { return name.awardCode == awardCode; });
  if (named == kAwardTypeNames.end())
    return std::string(1, awardCode);
  return std::string(named->shownAs);
}

void printResultLine(Session& session, AwardFile& masterFile) {
  TextConsole& console = session.console;
  SearchState& search = session.search;
  const AwardRecord record = readAwardRecord(masterFile, search.entryNumber);
  // Every field with all its bytes: zero bytes of a missing record show as blank cells.
  console.writeText(fixedView(record.year));
  console.tabTo(kFirstNameColumn);
  console.writeText(fixedView(record.firstName));
  console.tabTo(kLastNameColumn);
  console.writeText(fixedView(record.lastName));
  console.tabTo(kLeagueColumn);
  console.writeText(fixedView(record.leagueCode));
  console.tabTo(kTeamColumn);
  console.writeText(fixedView(record.team));
  console.tabTo(kAwardColumn);
  console.writeText(awardText(record.awardCode[0]));
  console.tabTo(kStatisticColumn);
  console.writeLine(fixedView(record.statistic));
  ++search.matchCount;
  ++search.linesOnPage;
  if (search.linesOnPage >= kEntriesPerPage)
    searchPause(session);
}

}  // namespace qv
