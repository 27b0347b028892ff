// The players' cards laid out: as text, a card a block of its tables; as TSV and CSV, their
// rows under named columns; as JSON, one object a player with his seasons, totals and honours.
#pragma once

#include <string>
#include <vector>

#include "printing/output_format.h"
#include "printing/player_card.h"
#include "printing/printed_table.h"

namespace qv {

// The columns of the cards' rows in the machine formats.
std::vector<std::string_view> cardTableColumns();

// Every card's rows (the career's last) under cardTableColumns.
PrintedTable cardsTable(const std::vector<PrintedCard>& cards);

// The cards in `format`.
std::string cardsLayout(const std::vector<PrintedCard>& cards, OutputFormat format);

}  // namespace qv
