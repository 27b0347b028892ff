// The page prompt on the status row and the end-of-records marker of the paged viewers.
#pragma once

namespace qv {

struct Session;

// Shows the status row and waits for an accepted PgUp or PgDn ("ok") or Esc ("yes") in
// returnToMenu; a refused PgUp or PgDn sounds the error tone. Leaves rows 5 to 24 as the
// cleared scrolling area.
void pagePrompt(Session& session);

// "End of Records" in bright white on blue at the pager's row, column 23.
void drawEndMarker(Session& session);

}  // namespace qv
