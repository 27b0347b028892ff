// The cards file's blocks and the index's fixed-width records, sorted by folded name.
#include "data_writing/cards_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "data/data_files.h"
#include "data/honours_layout.h"
#include "data/letter_case.h"
#include "data_writing/data_writing_error.h"

namespace qv {

namespace {
const std::string kCardsName(data_file::kCards.listed);

std::string digits(std::size_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() > width)
    throw DataWritingError(kCardsName + ": " + text + " is wider than its field");
  return std::string(width - text.size(), '0') + text;
}

std::string hexadecimal(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

void appendRow(std::string& block, std::string_view name, const std::vector<std::string>& fields,
               std::size_t width, const std::string& playerId) {
  if (fields.size() != width)
    throw DataWritingError(kCardsName + ": a " + std::string(name) + " row of " + playerId +
                           " holds " + std::to_string(fields.size()) + " fields, not " +
                           std::to_string(width));
  block += name;
  for (const std::string& field : fields) {
    if (field.find_first_of("\t\r\n") != std::string::npos)
      throw DataWritingError(kCardsName + ": a field of " + playerId +
                             " holds a tab or a line end");
    block += "\t" + field;
  }
  block += "\n";
}

struct IndexEntry {
  std::string last, first, id;  // folded, and the id
  std::size_t offset, bytes;
  std::uint64_t sum;
};
}  // namespace

CardsFileBytes cardsFileBytes(const std::vector<CardRows>& cards, const std::string& comment) {
  const std::size_t idColumn = 0;
  std::vector<std::string> blocks;
  std::vector<IndexEntry> entries;
  for (const CardRows& card : cards) {
    const std::string& id = card.player.empty() ? std::string() : card.player[idColumn];
    std::string block;
    appendRow(block, cards_row::kCard, card.player, std::size(kCardColumns), id);
    for (const auto& line : card.lines) appendRow(block, cards_row::kLine, line, kLineFields, id);
    for (const auto& official : card.officials)
      appendRow(block, cards_row::kOfficial, official, std::size(kOfficialColumns), id);
    if (id.empty() || id.size() > kCardsIdWidth)
      throw DataWritingError(kCardsName + ": the id '" + id + "' does not fit its field");
    if (!entries.empty() && !(entries.back().id < id))
      throw DataWritingError(kCardsName + ": the card of " + id + " is out of the order of ids");
    entries.push_back({foldedCase(card.player[2]), foldedCase(card.player[1]), id, 0, block.size(),
                       honoursChecksum(block)});
    blocks.push_back(std::move(block));
  }
  // The head's length is known before the blocks are placed: its numbers have one width.
  const std::string contents = std::string(kCardsContents) + "\t";
  std::size_t total = comment.size() + 1 + contents.size() + 2 * kCardsNumberWidth + 2;
  for (std::size_t c = 0; c < blocks.size(); ++c) {
    entries[c].offset = total;
    total += blocks[c].size();
  }
  CardsFileBytes bytes;
  bytes.cards = comment + "\n" + contents + digits(total, kCardsNumberWidth) + "\t" +
                digits(blocks.size(), kCardsNumberWidth) + "\n";
  for (const std::string& block : blocks) bytes.cards += block;

  std::size_t lastWidth = 1, firstWidth = 1;
  for (const IndexEntry& e : entries) {
    lastWidth = std::max(lastWidth, e.last.size());
    firstWidth = std::max(firstWidth, e.first.size());
  }
  std::vector<std::string> records;
  for (const IndexEntry& e : entries)
    records.push_back(padded(e.last, lastWidth) + "\t" + padded(e.first, firstWidth) + "\t" +
                      padded(e.id, kCardsIdWidth) + "\t" + digits(e.offset, kCardsNumberWidth) +
                      "\t" + digits(e.bytes, kCardsNumberWidth) + "\t" + hexadecimal(e.sum) + "\n");
  std::sort(records.begin(), records.end());
  bytes.index = std::string(kCardsIndexWord) + "\t" + digits(lastWidth, kCardsWidthWidth) + "\t" +
                digits(firstWidth, kCardsWidthWidth) + "\t" +
                digits(records.size(), kCardsNumberWidth) + "\t" +
                digits(bytes.cards.size(), kCardsNumberWidth) + "\n";
  for (const std::string& record : records) bytes.index += record;
  return bytes;
}

void writeCardsFiles(const std::filesystem::path& directory, const CardsFileBytes& bytes) {
  for (const auto& [name, content] : {std::pair{data_file::kCards.listed, &bytes.cards},
                                      std::pair{data_file::kCardsIndex.listed, &bytes.index}}) {
    const std::filesystem::path path = directory / std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *content;
    if (!out)
      throw DataWritingError("cannot write " + path.string());
  }
}

}  // namespace qv
