// The key loops of the three menus: hot keys in either case, then Enter and the cursor
// keys; and what Enter does with the item under the bar.
#include "menus/menu_keys.h"

#include <span>

#include "menus/menu_actions.h"
#include "screen/text_console.h"
#include "session/session.h"

namespace qv {

namespace {
// What a hot key leaves in rememberedItem before its item's action runs.
enum class Remember { Unchanged, ItemUnderBar, GivenItem };

struct HotKey {
  char key;
  int item;
  Remember remember = Remember::Unchanged;
  int rememberedItem = 0;  // for GivenItem
};

constexpr HotKey kMainHotKeys[] = {
    {'1', 1}, {'2', 2}, {'3', 3, Remember::GivenItem, 24},
    {'4', 4}, {'5', 5}, {'6', 6, Remember::GivenItem, 9},
    {'7', 7}, {'8', 8},
};

// I, O and Q are no keys here: the American League column runs H, J, K, L, M, N, P.
constexpr HotKey kLeagueHotKeys[] = {
    {'A', 9, Remember::ItemUnderBar},  {'B', 10, Remember::ItemUnderBar},
    {'C', 11, Remember::ItemUnderBar}, {'D', 12, Remember::ItemUnderBar},
    {'E', 13, Remember::ItemUnderBar}, {'F', 14, Remember::ItemUnderBar},
    {'G', 15, Remember::ItemUnderBar}, {'H', 16, Remember::ItemUnderBar},
    {'J', 17, Remember::ItemUnderBar}, {'K', 18, Remember::ItemUnderBar},
    {'L', 19, Remember::ItemUnderBar}, {'M', 20, Remember::ItemUnderBar},
    {'N', 21, Remember::ItemUnderBar}, {'P', 22, Remember::ItemUnderBar},
    {'R', 23, Remember::GivenItem, 1},
};

constexpr HotKey kLeadersHotKeys[] = {
    {'1', 24}, {'2', 25}, {'3', 26}, {'4', 27}, {'5', 28}, {'6', 29, Remember::GivenItem, 1},
};

// rememberedItem after Enter: the item itself, except for the menu switches, which remember
// the first item of the menu opened or the Main item that leads back to the menu left, and
// Quit, which keeps it.
int rememberedAfterEnter(int item, int remembered) {
  switch (item) {
    case 3:
      return 24;
    case 6:
      return 9;
    case 8:
      return remembered;
    case 23:
      return 6;
    case 29:
      return 3;
    default:
      return item;
  }
}

const HotKey* findHotKey(std::span<const HotKey> hotKeys, const std::string& upperKey) {
  if (upperKey.size() != 1)
    return nullptr;
  for (const HotKey& hotKey : hotKeys) {
    if (hotKey.key == upperKey[0])
      return &hotKey;
  }
  return nullptr;
}

void runHotKey(Session& session, const HotKey& hotKey) {
  SessionState& state = session.state;
  switch (hotKey.remember) {
    case Remember::Unchanged:
      break;
    case Remember::ItemUnderBar:
      state.rememberedItem = state.currentItem;
      break;
    case Remember::GivenItem:
      state.rememberedItem = hotKey.rememberedItem;
      break;
  }
  runItemAction(session, hotKey.item);
}

// Polls until a pass ends with returnToMenu Yes. A poll that finds no key waits for the
// next one, so the loop never spins while the menu waits.
void runKeyLoop(Session& session, std::span<const HotKey> hotKeys) {
  SessionState& state = session.state;
  do {
    state.returnToMenu = ReturnToMenu::No;
    state.lastKey = session.console.pollKey();
    if (state.lastKey.empty()) {
      session.console.awaitKey();
      continue;
    }
    if (const HotKey* hotKey = findHotKey(hotKeys, upperCased(state.lastKey))) {
      runHotKey(session, *hotKey);
    } else {
      decodeMenuKey(session);
    }
  } while (state.returnToMenu != ReturnToMenu::Yes);
}
}  // namespace

void mainMenuKeys(Session& session) {
  runKeyLoop(session, kMainHotKeys);
}
void leagueMenuKeys(Session& session) {
  runKeyLoop(session, kLeagueHotKeys);
}
void leadersMenuKeys(Session& session) {
  runKeyLoop(session, kLeadersHotKeys);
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
  state.rememberedItem = rememberedAfterEnter(state.currentItem, state.rememberedItem);
  runItemAction(session, state.currentItem);
}

}  // namespace qv
