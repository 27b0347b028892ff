// The World Series results, read from their text file into AwardList and paged.
#pragma once

#include "data/award_file.h"
#include "data/data_directory.h"

namespace qv {

struct Session;

// Fills rows 1 to count of `list` with the seven fields of each entry of "X011.dat". More
// entries than the list holds is a DataFileFailure.
void loadWorldSeriesResults(const DataDirectory& directory, AwardList& list);

void showWorldSeriesResults(Session& session);

}  // namespace qv
