// Placeholder definitions until the menus exist; removed when they do.
#include "menus/menu_keys.h"
#include "menus/menu_screen.h"
#include "menus/menu_table.h"
#include "shell/session.h"

namespace qv {

void loadMenuTable(Session& session) { session.state.rememberedItem = 1; }
void drawMenuScreen(Session&) {}
void drawMenuItems(Session&) {}
void highlightItem(Session&) {}
void unhighlightItem(Session&) {}
void highlightRememberedItem(Session&) {}
void mainMenuKeys(Session& session) {
  session.state.lastKey = session.console.waitKey();
  session.state.returnToMenu = ReturnToMenu::Yes;
}
void leagueMenuKeys(Session& session) { mainMenuKeys(session); }
void leadersMenuKeys(Session& session) { mainMenuKeys(session); }

}  // namespace qv
