// Placeholder definitions until the viewers exist; each returns to the menu at once.
#include "shell/session.h"
#include "viewers/viewers.h"

namespace qv {

void showCatalogueList(Session& session, CatalogueList) {
  session.state.returnToMenu = ReturnToMenu::Yes;
}
void showWorldSeriesResults(Session& session) { session.state.returnToMenu = ReturnToMenu::Yes; }
void showAllTimeLeaders(Session& session) { session.state.returnToMenu = ReturnToMenu::Yes; }
void showPerfectGames(Session& session) { session.state.returnToMenu = ReturnToMenu::Yes; }

}  // namespace qv
