// Laying out a printed table: the fields at their screen columns, or the values as data.
#include "printing/printed_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "printing/printed_rows.h"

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

// The lines of heads, rows and notes without the left margin they share on the screen;
// a group's heading stands apart, after a blank line, at the margin.
struct AlignedLine {
  std::string text;
  bool heading;  // in UTF-8 already; the other lines are in code page 437
};

std::vector<AlignedLine> alignedLines(const PrintedTable& table) {
  std::vector<std::string> lines;
  std::vector<bool> headings;
  const auto add = [&](std::string line, bool heading = false) {
    lines.push_back(std::move(line));
    headings.push_back(heading);
  };
  if (!table.heads.empty())
    add(placedLine(table.heads));
  for (const RowFields& line : table.textLines) add(placedLine(line));
  for (const PrintedRow& row : table.rows) {
    if (!table.textLines.empty())
      break;  // the text shows the lines instead
    if (!row.heading.empty()) {
      if (!lines.empty())
        add("");
      add(row.heading, true);
    }
    add(placedLine(row.shown));
  }
  if (!table.notes.empty())
    add("");
  for (const PlacedText& note : table.notes) add(placedLine({note}));
  std::size_t margin = std::string::npos;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = std::string(withoutTrailingBlanks(lines[i]));
    if (!lines[i].empty() && !headings[i])
      margin = std::min(margin, leadingBlanks(lines[i]));
  }
  std::vector<AlignedLine> aligned;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!headings[i])
      lines[i].erase(0, std::min(margin, lines[i].size()));
    aligned.push_back({std::move(lines[i]), headings[i]});
  }
  return aligned;
}

std::string formatText(const PrintedTable& table) {
  std::string text;
  if (!table.title.empty())
    text += table.title + "\n";
  for (const AlignedLine& line : alignedLines(table))
    text += (line.heading ? line.text : asUtf8(line.text)) + "\n";
  return text;
}

// Values in UTF-8 hold no tab or line end: the honours file has none, and code page 437
// shows the control bytes of the data files as pictures.
std::string tsvLine(const std::vector<std::string_view>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      line += '\t';
    line += values[i];
  }
  return line + "\n";
}

std::string csvValue(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos)
    return std::string(value);
  std::string quoted = "\"";
  for (const char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string csvLine(const std::vector<std::string_view>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) line += (i > 0 ? "," : "") + csvValue(values[i]);
  return line + "\r\n";
}

// Appends `value` as a JSON string: runs that need no escape go in whole.
void appendJsonString(std::string& out, std::string_view value) {
  out += '"';
  std::size_t run = 0;
  for (std::size_t at = 0; at < value.size(); ++at) {
    const auto byte = static_cast<unsigned char>(value[at]);
    if (byte >= 0x20 && byte != '"' && byte != '\\')
      continue;
    out.append(value.substr(run, at - run));
    char escaped[8];
    if (byte < 0x20)
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
    else
      std::snprintf(escaped, sizeof escaped, "\\%c", byte);
    out += escaped;
    run = at + 1;
  }
  out.append(value.substr(run));
  out += '"';
}

std::string formatJson(const PrintedTable& table) {
  // Each column's key and kind once, not once a value.
  std::vector<std::string> keys;
  std::vector<bool> figures;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    std::string key = c > 0 ? "," : "";
    appendJsonString(key, table.columns[c]);
    keys.push_back(key + ":");
    figures.push_back(isFigureColumn(table.columns[c]));
  }
  std::string text = "[";
  text.reserve(table.rows.size() * 160);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    text += r == 0 ? "\n{" : ",\n{";
    const std::vector<std::string>& values = table.rows[r].values;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      const std::string_view value = c < values.size() ? std::string_view(values[c]) : "";
      text += keys[c];
      if (value.empty()) {
        text += "null";
      } else if (const std::string number = figures[c] ? jsonNumber(value) : std::string();
                 !number.empty()) {
        text += number;
      } else {
        appendJsonString(text, value);
      }
    }
    text += '}';
  }
  return text + (table.rows.empty() ? "]\n" : "\n]\n");
}

using LineMaker = std::string (*)(const std::vector<std::string_view>&);

std::string formatSeparated(const PrintedTable& table, LineMaker line) {
  std::string text = line(table.columns);
  std::vector<std::string_view> values;
  for (const PrintedRow& row : table.rows) {
    values.assign(row.values.begin(), row.values.end());
    values.resize(table.columns.size());
    text += line(values);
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
  switch (format) {
    case OutputFormat::Tsv:
      return formatSeparated(table, tsvLine);
    case OutputFormat::Csv:
      return formatSeparated(table, csvLine);
    case OutputFormat::Json:
      return formatJson(table);
    default:
      return formatText(table);
  }
}

bool isFigureColumn(std::string_view column) {
  constexpr std::string_view kWords[] = {"league", "player_id", "first_name",    "last_name",
                                         "team",   "award",     "note",          "category",
                                         "winner", "loser",     "club",          "opponent",
                                         "score",  "position",  "winner_league", "loser_league"};
  return std::find(std::begin(kWords), std::end(kWords), column) == std::end(kWords);
}

std::string jsonNumber(std::string_view value) {
  const std::size_t point = value.find('.');
  const std::string_view whole = value.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(whole) || !digits(fraction) || (whole.empty() && fraction.empty()) ||
      (point != std::string_view::npos && fraction.empty()))
    return "";
  const std::size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size());
  std::string number(whole.substr(std::min(firstDigit, whole.size())));
  if (number.empty())
    number = "0";
  if (!fraction.empty())
    number += "." + std::string(fraction);
  return number;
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
