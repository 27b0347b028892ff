// Gathering each player's card from the three tables of the printing: one biography, his lines
// in the order of the table, his official figures.
#include "make_data_files/cards_files.h"

#include <map>
#include <stdexcept>

#include "common/table_io.h"

namespace qv::tools {

namespace {
// The fields of `row` under `columns` of `table`, in that order.
template <typename Columns>
std::vector<std::string> fieldsOf(const Table& table, const std::vector<std::string>& row,
                                  const Columns& columns) {
  std::vector<std::string> fields;
  for (const auto& column : columns) fields.push_back(row[table.column(column)]);
  return fields;
}
}  // namespace

std::vector<CardRows> cardsOfTables(const std::filesystem::path& dataDirectory) {
  const Table biographies = readTsv(dataDirectory / "biographies.tsv");
  const Table lines = readTsv(dataDirectory / "season_lines.tsv");
  const Table officials = readTsv(dataDirectory / "official_figures.tsv");
  std::map<std::string, CardRows> cards;
  for (const auto& row : biographies.rows)
    cards[row[biographies.column("player_id")]].player = fieldsOf(biographies, row, kCardColumns);
  const auto cardOf = [&](const Table& table, const std::vector<std::string>& row,
                          const char* name) -> CardRows& {
    const std::string& id = row[table.column("player_id")];
    const auto card = cards.find(id);
    if (card == cards.end())
      throw std::runtime_error(std::string(name) + ": biographies.tsv has no card of " + id);
    return card->second;
  };
  std::vector<std::string> lineColumns{"year", "league", "team_id"};
  for (const LineFigureColumn& figure : kLineFigureColumns) lineColumns.emplace_back(figure.name);
  for (const auto& row : lines.rows)
    cardOf(lines, row, "season_lines.tsv").lines.push_back(fieldsOf(lines, row, lineColumns));
  for (const auto& row : officials.rows)
    cardOf(officials, row, "official_figures.tsv")
        .officials.push_back(fieldsOf(officials, row, kOfficialColumns));
  std::vector<CardRows> ordered;
  ordered.reserve(cards.size());
  for (auto& [id, card] : cards) ordered.push_back(std::move(card));
  return ordered;
}

void writeCardsFilesOf(const std::filesystem::path& dataDirectory,
                       const std::filesystem::path& outputDirectory) {
  writeCardsFiles(outputDirectory, cardsFileBytes(cardsOfTables(dataDirectory)));
}

}  // namespace qv::tools
