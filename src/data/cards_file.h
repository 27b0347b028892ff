// Reading the players' cards (cards_layout.h): the cards of a name found by a binary search of
// cards.idx, each card read alone from cards.tsv and checked against its sum. Every fault is a
// DataFileFailure naming the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards_layout.h"
#include "data/data_directory.h"

namespace qv {

// Where a card lies in cards.tsv.
struct CardPlace {
  std::string playerId;
  std::size_t offset = 0;
  std::size_t bytes = 0;
  std::uint64_t checksum = 0;
};

// A season line of a card: its figures in the order of kLineFigureColumns, 0 where empty.
struct CardLine {
  std::string_view year, league, teamId;
  bool batted = false;   // its batting figures are given
  bool pitched = false;  // its pitching figures are given
  std::array<std::int64_t, kLineFigures> figures{};
  std::array<bool, kLineFigures> given{};  // not empty (the early seasons' runs batted in)
};

// A figure of the record books that the lines do not sum to: of a league season, or (year
// and league empty) of the career; its category is a column of the card ("batting_average").
struct CardOfficial {
  std::string_view year, league, category, linesFigure, officialFigure;
};

// A card as read: its texts are views into `bytes`.
struct PlayerCard {
  std::shared_ptr<const std::string> bytes;
  std::array<std::string_view, std::size(kCardColumns)> player{};  // in kCardColumns' order
  std::vector<CardLine> lines;
  std::vector<CardOfficial> officials;

  // The player's field of that column of kCardColumns.
  std::string_view field(std::string_view column) const;
};

class CardsFile {
 public:
  // The two files of `directory`; a fault names the file's path.
  static CardsFile open(const DataDirectory& directory);

  // The cards of the players whose last name is `last` and whose first name begins with
  // `firstBeginning`, both folded to small letters; in order of first name and id.
  std::vector<CardPlace> named(std::string_view last, std::string_view firstBeginning) const;

  // The card at `place`, read and checked.
  PlayerCard card(const CardPlace& place) const;

 private:
  struct Files;
  explicit CardsFile(std::shared_ptr<const Files> files);
  std::string recordAt(std::size_t record) const;

  std::shared_ptr<const Files> files_;
};

}  // namespace qv
