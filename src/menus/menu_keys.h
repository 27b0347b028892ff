// The key loops of the three menus and the dispatch of their items.
#pragma once

#include <string>

namespace qv {

struct Session;

// The cursor key of one pass of a key loop, decoded from its key string.
enum class MoveToken { None, Down, Up, Home, End, Right, Left };

// Each polls until returnToMenu is Yes: a menu switch, an Enter, the quit request, or a
// viewer or the search that has finished.
void mainMenuKeys(Session& session);
void leagueMenuKeys(Session& session);
void leadersMenuKeys(Session& session);
// The key loop of the current menuLevel.
void runMenuKeys(Session& session);

// Enter dispatches currentItem; the six cursor keys move the bar; every other key string
// is ignored. Works on lastKey as polled, not upper-cased.
void decodeMenuKey(Session& session);

// The token of a key string: one of the six cursor keys, or None.
MoveToken moveTokenOf(const std::string& keyString);

// Moves the bar within firstItem..lastItem (click, old item redrawn, new one highlighted);
// where the token allows no move nothing is drawn and nothing sounds.
void moveHighlight(Session& session, MoveToken token);

// What Enter does with currentItem: sets rememberedItem, then starts the item's viewer,
// switches the menu or asks to quit.
void dispatchMenuItem(Session& session);

}  // namespace qv
