// The player search started from the Main menu.
#pragma once

namespace qv {

struct Session;

// Runs searches until the user answers N; sets returnToMenu to Yes.
void playerSearch(Session& session);

}  // namespace qv
