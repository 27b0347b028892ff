// The all-time leaders text: up to 50 ready-made lines shown 13 to a page.
#pragma once

#include "data/data_directory.h"
#include "session/leader_lines.h"

namespace qv {

struct Session;

// Fills lines 1 to count from "X008.dat", one field per line. More lines than the table
// holds is a DataFileFailure.
void loadLeaderLines(const DataDirectory& directory, LeaderLines& leaders);

void showAllTimeLeaders(Session& session);

}  // namespace qv
