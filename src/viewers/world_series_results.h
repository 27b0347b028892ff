// The World Series results, read from their text file into AwardList and paged.
#pragma once

#include <array>
#include <string_view>

#include "data/award_file.h"
#include "data/data_directory.h"
#include "screen/row_fields.h"

namespace qv {

struct Session;

inline constexpr std::string_view kWorldSeriesResultsTitle =
    "* * * W O R L D   S E R I E S   R E S U L T S * * *";

// The heads of row 3, over the year, the winner, the loser and the games.
inline constexpr std::array<PlacedText, 4> kWorldSeriesColumnHeads{
    {{8, "YEAR"}, {25, "WINNER"}, {49, "LOSER"}, {64, "WIN-LOSS"}}};

// Fills rows 1 to count of `list` with the seven fields of each entry of "X011.dat". More
// entries than the list holds is a DataFileFailure.
void loadWorldSeriesResults(const DataDirectory& directory, AwardList& list);

// The six fields of an entry that the screen shows; the seventh is stored, never shown.
RowFields worldSeriesRowFields(const AwardRow& entry);

void showWorldSeriesResults(Session& session);

}  // namespace qv
