// The lists that only the honours file holds, which no screen shows.
#pragma once

#include "printing/honours.h"
#include "printing/printed_list_table.h"
#include "printing/printed_table.h"

namespace qv {

// The rows of a list whose source is the honours file's wins, strikeouts or pennants.
PrintedTable honoursListTable(const PrintedListEntry& list, const Honours& honours);

}  // namespace qv
