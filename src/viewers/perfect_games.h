// The perfect games table: every entry of its text file at once, then one key.
#pragma once

namespace qv {

struct Session;

// Returns with returnToMenu Yes and lastKey "N", whatever key ended the prompt.
void showPerfectGames(Session& session);

// "End of records, press any key for the menu" on the status row, and the wait.
void perfectGamesEndPrompt(Session& session);

}  // namespace qv
