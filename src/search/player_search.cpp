// The search driver: prompt, classify, scan, report, and again until the user answers N.
#include "search/player_search.h"

#include "data/award_file.h"
#include "screen/screen_layout.h"
#include "data/data_files.h"
#include "search/index_scan.h"
#include "search/not_found_screen.h"
#include "search/query_kind.h"
#include "search/results_screen.h"
#include "search/search_prompt.h"
#include "session/session.h"

namespace qv {

namespace {
// One query from the prompt to the end of its listing (or the not-found screen).
void runOneSearch(Session& session, AwardFile& masterFile) {
  TextConsole& console = session.console;
  SearchState& search = session.search;
  searchPrompt(session);
  drawResultsScreen(session);
  search.matchCount = 0;
  search.linesOnPage = 0;
  search.entryNumber = 0;
  search.kind = classifyQuery(search.query);
  console.setScrollArea(kListTopRow, kListBottomRow);
  scanIndex(session, masterFile);
  console.resetScrollArea();
  if (search.matchCount == 0)
    notFoundScreen(session);
}
}  // namespace

void playerSearch(Session& session) {
  // Open across every query of this call; closed on N, or as a failure unwinds.
  AwardFile masterFile = openAwardFile(session.data, data_file::kMasterAwards.opened);
  checkRecordCount(masterFile);
  do {
    runOneSearch(session, masterFile);
    searchAgainPrompt(session);
  } while (upperCased(session.state.lastKey) != "N");
  closeAwardFile(masterFile);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

}  // namespace qv
