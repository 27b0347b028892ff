// The search's prompt screens: the query entry and the search-again question.
#pragma once

namespace qv {

struct Session;

// Draws the prompt screen and reads the query into session.search.query.
void searchPrompt(Session& session);

// Asks on row 25 whether to search again until Y or N (either case) is pressed; every
// other key is answered with the bell. The answer stays in lastKey.
void searchAgainPrompt(Session& session);

}  // namespace qv
