// What choosing a menu item does: its action in the built-in menu, carried out.
#include "menus/menu_actions.h"

#include "menus/built_in_menu.h"
#include "search/player_search.h"
#include "session/session.h"
#include "viewers/viewers.h"

namespace qv {

namespace {
void switchMenu(SessionState& state, MenuLevel level) {
  state.menuLevel = level;
  state.returnToMenu = ReturnToMenu::Yes;
}
}  // namespace

void runItemAction(Session& session, int item) {
  if (!isMenuItem(item))
    return;
  const ItemAction& chosen = builtInMenuItem(item).action;
  SessionState& state = session.state;
  switch (chosen.kind) {
    case MenuAction::WorldSeriesResults:
      showWorldSeriesResults(session);
      break;
    case MenuAction::AwardList:
      showCatalogueList(session, chosen.list);
      break;
    case MenuAction::PerfectGames:
      showPerfectGames(session);
      break;
    case MenuAction::PlayerSearch:
      playerSearch(session);
      break;
    case MenuAction::AllTimeLeaders:
      showAllTimeLeaders(session);
      break;
    case MenuAction::OpenMain:
      switchMenu(state, MenuLevel::Main);
      break;
    case MenuAction::OpenLeague:
      switchMenu(state, MenuLevel::League);
      break;
    case MenuAction::OpenLeaders:
      switchMenu(state, MenuLevel::Leaders);
      break;
    case MenuAction::Quit:
      session.console.clearScreen();
      state.returnToMenu = ReturnToMenu::Yes;
      state.lastKey.assign(1, 'Q');  // assign(): GCC 12 mis-warns on = "Q" when optimising
      break;
  }
}

}  // namespace qv
