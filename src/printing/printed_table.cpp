// The notes a printed table needs, and the screens' spaced titles in plain words.
#include "printing/printed_table.h"

#include <algorithm>

namespace qv {

bool showsMark(const PrintedRow& row, std::string_view mark) {
  return std::any_of(row.shown.begin(), row.shown.end(),
                     [&](const RowField& field) { return field.text.ends_with(mark); });
}

void keepNeededNotes(PrintedTable& table) {
  std::vector<PlacedText> kept;
  for (std::size_t n = 0; n < table.notes.size(); ++n) {
    const auto& need = n < table.noteNeeds.size() ? table.noteNeeds[n] : nullptr;
    if (!need || std::any_of(table.rows.begin(), table.rows.end(), need))
      kept.push_back(table.notes[n]);
  }
  table.notes = std::move(kept);
  table.noteNeeds.clear();
}

std::string plainWords(std::string_view spacedTitle) {
  // Words stand two or more blanks apart; the letters of a word one blank apart.
  std::string words;
  bool wordDue = false;
  for (std::size_t at = 0; at < spacedTitle.size(); ++at) {
    const char c = spacedTitle[at];
    if (c == ' ') {
      wordDue = wordDue || (at + 1 < spacedTitle.size() && spacedTitle[at + 1] == ' ');
      continue;
    }
    if (c == '*')
      continue;
    if (wordDue && !words.empty())
      words += ' ';
    wordDue = false;
    words += c;
  }
  // "MVP---AMERICAN" is "MVP - AMERICAN"; the dash of "ALL-TIME" stays.
  std::string plain;
  for (std::size_t at = 0; at < words.size();) {
    std::size_t dashes = 0;
    while (at + dashes < words.size() && words[at + dashes] == '-') ++dashes;
    if (dashes > 1) {
      plain += " - ";
      at += dashes;
    } else {
      plain += words[at++];
    }
  }
  return plain;
}

}  // namespace qv
