// The frame of the search results: title, column heads, rule and status line.
#pragma once

#include <array>

#include "screen/row_fields.h"

namespace qv {

struct Session;

// The heads of row 3, over the fields of a result line.
inline constexpr std::array<PlacedText, 6> kSearchColumnHeads{{{1, "YEAR"},
                                                               {12, "PLAYER"},
                                                               {29, "LEAGUE"},
                                                               {37, "TEAM"},
                                                               {48, "TYPE OF AWARD"},
                                                               {70, "STATS."}}};

// Clears the whole screen to black on white and draws the results frame for the query;
// rows 5 to 24 are left for the result lines.
void drawResultsScreen(Session& session);

}  // namespace qv
