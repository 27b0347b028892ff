// The rows of the lists of seasons that only the honours file holds: the standings, the triple
// crowns and the honours no award file keeps (the Gold Gloves), pending until printed.
#pragma once

#include "data/honours.h"
#include "printing/printed_list_table.h"
#include "printing/printed_table.h"

namespace qv {

// Every club of the American and National Leagues of 1901-1960 in order of finish, under a
// heading for each season and league; the pennant winner marked.
PendingTable standingsRows(const PrintedListEntry& list, const Honours& honours);

// The holders of each triple crown, a crown after the other, each in order of year.
PendingTable tripleCrownsRows(const PrintedListEntry& list, const Honours& honours);

// The winners of the honour of the list (the Gold Gloves), by year, league and position.
PendingTable honourRows(const PrintedListEntry& list, const Honours& honours);

}  // namespace qv
