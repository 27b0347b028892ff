// The key loops of the three menus and the dispatch of their items.
#pragma once

namespace qv {

struct Session;

void mainMenuKeys(Session& session);
void leagueMenuKeys(Session& session);
void leadersMenuKeys(Session& session);

}  // namespace qv
