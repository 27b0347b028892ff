// Drawing the three menu screens and the highlight bar.
#pragma once

namespace qv {

struct Session;

void drawMenuScreen(Session& session);
void drawMenuItems(Session& session);
void highlightItem(Session& session);
void unhighlightItem(Session& session);
void highlightRememberedItem(Session& session);

}  // namespace qv
