// The players' cards: their biographies, season lines and the record books' figures their
// lines do not sum to, from the tables of data/, as cards.tsv and its index cards.idx.
#pragma once

#include <filesystem>
#include <vector>

#include "data_writing/cards_writer.h"

namespace qv::tools {

// Every card of the tables, in order of id.
std::vector<CardRows> cardsOfTables(const std::filesystem::path& dataDirectory);

// Writes cards.tsv and cards.idx into `outputDirectory`.
void writeCardsFilesOf(const std::filesystem::path& dataDirectory,
                       const std::filesystem::path& outputDirectory);

}  // namespace qv::tools
