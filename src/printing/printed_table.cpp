// Laying out a printed table: the fields at their screen columns, or between tabs.
#include "printing/printed_table.h"

#include <algorithm>
#include <cstddef>

#include "screen/cp437.h"

namespace qv {

namespace {
// Blanks and the zero bytes of rows no load has filled, which the screen shows as blanks.
bool isBlank(char c) {
  return c == ' ' || c == '\0';
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

// Puts `text` from screen column `column` of `line`. A text that ran past the column (an
// item longer than its room) is kept apart from the next by one blank, where the screen
// would push the rest of the row onto the next one.
void placeAt(std::string& line, int column, std::string_view text) {
  const auto at = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (line.size() < at)
    line.resize(at, ' ');
  else if (line.size() > at)
    line += ' ';
  line += text;
}

std::string placedLine(const RowFields& fields) {
  std::string line;
  for (const RowField& field : fields) placeAt(line, field.column, field.text);
  return line;
}

std::string placedLine(const std::vector<PlacedText>& texts) {
  std::string line;
  for (const PlacedText& placed : texts) placeAt(line, placed.column, placed.text);
  return line;
}

std::size_t leadingBlanks(std::string_view line) {
  const auto first = std::find_if_not(line.begin(), line.end(), isBlank);
  return static_cast<std::size_t>(first - line.begin());
}

// The lines of heads, rows and notes without the left margin they share on the screen.
std::vector<std::string> alignedLines(const PrintedTable& table) {
  std::vector<std::string> lines;
  if (!table.heads.empty())
    lines.push_back(placedLine(table.heads));
  for (const RowFields& row : table.rows) lines.push_back(placedLine(row));
  if (!table.notes.empty())
    lines.emplace_back();
  for (const PlacedText& note : table.notes) lines.push_back(placedLine({note}));
  std::size_t margin = std::string::npos;
  for (std::string& line : lines) {
    line = std::string(withoutTrailingBlanks(line));
    if (!line.empty())
      margin = std::min(margin, leadingBlanks(line));
  }
  for (std::string& line : lines) line.erase(0, std::min(margin, line.size()));
  return lines;
}

std::string formatText(const PrintedTable& table) {
  std::string text;
  if (!table.title.empty())
    text += table.title + "\n";
  for (const std::string& line : alignedLines(table)) text += cp437ToUtf8(line) + "\n";
  return text;
}

std::string tsvLine(const std::vector<std::string_view>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      line += '\t';
    // No tab or line end can be among the glyphs: code page 437 shows them as pictures.
    line += cp437ToUtf8(withoutTrailingBlanks(values[i]));
  }
  return line + "\n";
}

std::string formatTsv(const PrintedTable& table) {
  std::string text = tsvLine(table.columnNames);
  for (const RowFields& row : table.rows) {
    std::vector<std::string_view> values;
    for (const RowField& field : row) values.push_back(field.text);
    text += tsvLine(values);
  }
  return text;
}
}  // namespace

std::vector<std::string_view> namesOf(const RowFields& fields) {
  std::vector<std::string_view> names;
  for (const RowField& field : fields) names.push_back(field.name);
  return names;
}

std::string formatTable(const PrintedTable& table, OutputFormat format) {
  return format == OutputFormat::Tsv ? formatTsv(table) : formatText(table);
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
