// Placeholder definition until the search exists; it returns to the menu at once.
#include "search/player_search.h"
#include "shell/session.h"

namespace qv {

void playerSearch(Session& session) { session.state.returnToMenu = ReturnToMenu::Yes; }

}  // namespace qv
