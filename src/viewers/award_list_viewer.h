// The award list viewer: the list of the session's current AwardListView, page by page.
#pragma once

#include "data/award_file.h"
#include "screen/row_fields.h"
#include "session/award_list_view.h"

namespace qv {

struct Session;

// Loads and shows the list until Esc at the page prompt; then clears AwardList and sets
// returnToMenu to Yes.
void showAwardList(Session& session);

// Fills `list` with the records of the view's file that pass its filter.
void loadListOfView(const DataDirectory& directory, const AwardListView& view, AwardList& list,
                    AwardFileAccess access = AwardFileAccess::CreatingMissing);

// The five fields of an entry in the order and at the columns of the view's layout.
RowFields awardRowFields(const AwardListView& view, const AwardRow& entry);

}  // namespace qv
