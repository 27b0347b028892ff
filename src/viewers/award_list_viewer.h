// The award list viewer: the list of the session's current AwardListView, page by page.
#pragma once

namespace qv {

struct Session;

// Loads and shows the list until Esc at the page prompt; then clears AwardList and sets
// returnToMenu to Yes.
void showAwardList(Session& session);

}  // namespace qv
