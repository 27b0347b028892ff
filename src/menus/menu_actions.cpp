// The action behind each of the 29 menu items.
#include "menus/menu_actions.h"

#include <array>

#include "search/player_search.h"
#include "session/session.h"
#include "viewers/viewers.h"

namespace qv {

namespace {
enum class Action {
  WorldSeriesResults,
  AwardList,
  PerfectGames,
  PlayerSearch,
  AllTimeLeaders,
  OpenMain,
  OpenLeague,
  OpenLeaders,
  Quit,
};

struct ItemAction {
  Action action;
  CatalogueList list = CatalogueList::WorldSeriesMvps;  // for AwardList only
};

// Items 1 to 29 in order.
constexpr std::array<ItemAction, 29> kItemActions = {{
    {Action::WorldSeriesResults},
    {Action::AwardList, CatalogueList::WorldSeriesMvps},
    {Action::OpenLeaders},
    {Action::PerfectGames},
    {Action::AwardList, CatalogueList::HallOfFame},
    {Action::OpenLeague},
    {Action::PlayerSearch},
    {Action::Quit},
    {Action::AwardList, CatalogueList::NationalMvp},
    {Action::AwardList, CatalogueList::NationalRookie},
    {Action::AwardList, CatalogueList::NationalCyYoung},
    {Action::AwardList, CatalogueList::NationalBatting},
    {Action::AwardList, CatalogueList::NationalRbi},
    {Action::AwardList, CatalogueList::NationalHomeRuns},
    {Action::AwardList, CatalogueList::NationalEra},
    {Action::AwardList, CatalogueList::AmericanMvp},
    {Action::AwardList, CatalogueList::AmericanRookie},
    {Action::AwardList, CatalogueList::AmericanCyYoung},
    {Action::AwardList, CatalogueList::AmericanBatting},
    {Action::AwardList, CatalogueList::AmericanRbi},
    {Action::AwardList, CatalogueList::AmericanHomeRuns},
    {Action::AwardList, CatalogueList::AmericanEra},
    {Action::OpenMain},
    {Action::AllTimeLeaders},
    {Action::AwardList, CatalogueList::CareerHomeRuns},
    {Action::AwardList, CatalogueList::MostRbiPerYear},
    {Action::AwardList, CatalogueList::MostHomeRunsPerYear},
    {Action::AwardList, CatalogueList::HighestAveragePerYear},
    {Action::OpenMain},
}};

void switchMenu(SessionState& state, MenuLevel level) {
  state.menuLevel = level;
  state.returnToMenu = ReturnToMenu::Yes;
}
}  // namespace

void runItemAction(Session& session, int item) {
  if (item < 1 || item > static_cast<int>(kItemActions.size()))
    return;
  const ItemAction& chosen = kItemActions[item - 1];
  SessionState& state = session.state;
  switch (chosen.action) {
    case Action::WorldSeriesResults:
      showWorldSeriesResults(session);
      break;
    case Action::AwardList:
      showCatalogueList(session, chosen.list);
      break;
    case Action::PerfectGames:
      showPerfectGames(session);
      break;
    case Action::PlayerSearch:
      playerSearch(session);
      break;
    case Action::AllTimeLeaders:
      showAllTimeLeaders(session);
      break;
    case Action::OpenMain:
      switchMenu(state, MenuLevel::Main);
      break;
    case Action::OpenLeague:
      switchMenu(state, MenuLevel::League);
      break;
    case Action::OpenLeaders:
      switchMenu(state, MenuLevel::Leaders);
      break;
    case Action::Quit:
      session.console.clearScreen();
      state.returnToMenu = ReturnToMenu::Yes;
      state.lastKey.assign(1, 'Q');  // assign(): GCC 12 mis-warns on = "Q" when optimising
      break;
  }
}

}  // namespace qv
