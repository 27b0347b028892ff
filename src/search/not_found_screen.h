// The screen shown when a search printed no result line.
#pragma once

namespace qv {

struct Session;

// Beeps and shows the query, as typed, in a white panel on a cyan screen.
void notFoundScreen(Session& session);

}  // namespace qv
