// Writing the players' cards and their index (data/cards_layout.h): every card's block in
// order of id, and one record a card in order of its name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/cards_layout.h"

namespace qv {

// One card's rows, each holding its fields after the row's name: the player's (kCardColumns),
// his season lines' (year, league, team id and the figures of kLineFigureColumns, empty where
// none) and the official figures' (kOfficialColumns).
struct CardRows {
  std::vector<std::string> player;
  std::vector<std::vector<std::string>> lines;
  std::vector<std::vector<std::string>> officials;
};

struct CardsFileBytes {
  std::string cards;  // cards.tsv
  std::string index;  // cards.idx
};

// The comment the bundled cards file begins with.
inline constexpr const char* kCardsComment =
    "# cards.tsv - players' cards; Baseball Databank / Lahman Baseball Database, CC BY-SA 3.0";

// Both files of `cards`, which must be in order of id. A row of the wrong width, a field
// holding a tab or a line end, an id wider than its field or two cards of one id are a
// DataWritingError.
CardsFileBytes cardsFileBytes(const std::vector<CardRows>& cards,
                              const std::string& comment = kCardsComment);

// Writes both into `directory` under their names.
void writeCardsFiles(const std::filesystem::path& directory, const CardsFileBytes& bytes);

}  // namespace qv
