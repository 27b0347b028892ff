// The all-time leaders text: up to 50 ready-made lines shown 13 to a page.
#pragma once

#include <string_view>

#include "data/data_directory.h"
#include "screen/row_fields.h"
#include "session/leader_lines.h"

namespace qv {

struct Session;

inline constexpr std::string_view kAllTimeLeadersTitle =
    "A L L - T I M E   M A J O R   L E A G U E   L E A D E R S";

// Fills lines 1 to count from "X008.dat", one field per line. More lines than the table
// holds is a DataFileFailure.
void loadLeaderLines(const DataDirectory& directory, LeaderLines& leaders);

// Line `index` as the screen shows it, from column 2; line count + 1 is blank, also when it
// lies past the last line of the table.
RowFields leaderLineFields(const LeaderLines& leaders, int index);

void showAllTimeLeaders(Session& session);

}  // namespace qv
