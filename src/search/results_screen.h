// The frame of the search results: title, column heads, rule and status line.
#pragma once

namespace qv {

struct Session;

// Clears the whole screen to black on white and draws the results frame for the query;
// rows 5 to 24 are left for the result lines.
void drawResultsScreen(Session& session);

}  // namespace qv
