// The key loops of the three menus: hot keys in either case, then Enter and the cursor
// keys; and what Enter does with the item under the bar.
#include "menus/menu_keys.h"

#include "menus/built_in_menu.h"
#include "menus/menu_actions.h"
#include "screen/text_console.h"
#include "session/session.h"

namespace qv {

namespace {
// The item of the menu whose hot key the key is, or 0.
int hotKeyItem(MenuLevel level, const std::string& upperKey) {
  if (upperKey.size() != 1)
    return 0;
  const ItemRange range = itemRangeOf(level);
  for (int item = range.first; item <= range.last; ++item) {
    if (hotKeyOf(builtInMenuItem(item)) == upperKey[0])
      return item;
  }
  return 0;
}

void applyRemembered(SessionState& state, const Remembered& remembered) {
  switch (remembered.rule) {
    case Remembered::Rule::Unchanged:
      break;
    case Remembered::Rule::ItemUnderBar:
      state.rememberedItem = state.currentItem;
      break;
    case Remembered::Rule::GivenItem:
      state.rememberedItem = remembered.item;
      break;
  }
}

void runHotKey(Session& session, int item) {
  applyRemembered(session.state, builtInMenuItem(item).onHotKey);
  runItemAction(session, item);
}

// Polls until a pass ends with returnToMenu Yes. A poll that finds no key waits for the
// next one, so the loop never spins while the menu waits.
void runKeyLoop(Session& session, MenuLevel level) {
  SessionState& state = session.state;
  do {
    state.returnToMenu = ReturnToMenu::No;
    state.lastKey = session.console.pollKey();
    if (state.lastKey.empty()) {
      session.console.awaitKey();
      continue;
    }
    if (const int item = hotKeyItem(level, upperCased(state.lastKey))) {
      runHotKey(session, item);
    } else {
      decodeMenuKey(session);
    }
  } while (state.returnToMenu != ReturnToMenu::Yes);
}
}  // namespace

void mainMenuKeys(Session& session) {
  runKeyLoop(session, MenuLevel::Main);
}
void leagueMenuKeys(Session& session) {
  runKeyLoop(session, MenuLevel::League);
}
void leadersMenuKeys(Session& session) {
  runKeyLoop(session, MenuLevel::Leaders);
}

void runMenuKeys(Session& session) {
  switch (session.state.menuLevel) {
    case MenuLevel::Main:
      mainMenuKeys(session);
      break;
    case MenuLevel::League:
      leagueMenuKeys(session);
      break;
    case MenuLevel::Leaders:
      leadersMenuKeys(session);
      break;
  }
}

void decodeMenuKey(Session& session) {
  SessionState& state = session.state;
  if (state.lastKey == std::string(1, key::kEnter)) {
    state.returnToMenu = ReturnToMenu::Yes;
    dispatchMenuItem(session);
    return;
  }
  const MoveToken token = moveTokenOf(state.lastKey);
  if (token != MoveToken::None)
    moveHighlight(session, token);
}

void dispatchMenuItem(Session& session) {
  SessionState& state = session.state;
  if (!isMenuItem(state.currentItem))
    return;
  applyRemembered(state, builtInMenuItem(state.currentItem).onEnter);
  runItemAction(session, state.currentItem);
}

}  // namespace qv
