// What choosing a menu item does, whether by Enter or by its hot key.
#pragma once

namespace qv {

struct Session;

// Starts the viewer or the search of `item`, switches to the menu it leads to (returnToMenu
// Yes), or, for Quit, clears the screen and leaves "Q" in lastKey. rememberedItem is the
// caller's business.
void runItemAction(Session& session, int item);

}  // namespace qv
