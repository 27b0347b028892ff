// Laying out a printed table as data: a header line and one line a row, or JSON objects.
#include "printing/data_layouts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "printing/printed_columns.h"

namespace qv {

namespace {
void appendTsvLine(std::string& out, const std::vector<std::string_view>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      out += '\t';
    out += values[i];
  }
  out += '\n';
}

void appendCsvValue(std::string& out, std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += value;
    return;
  }
  out += '"';
  for (const char c : value) {
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvLine(std::string& out, const std::vector<std::string_view>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      out += ',';
    appendCsvValue(out, values[i]);
  }
  out += "\r\n";
}

// Whether one of the eight bytes of `word` is zero.
constexpr bool hasZeroByte(std::uint64_t word) {
  return ((word - 0x0101010101010101) & ~word & 0x8080808080808080) != 0;
}

bool needsEscape(unsigned char byte) {
  return byte < 0x20 || byte == '"' || byte == '\\';
}

// The place of the first byte of `value` from `at` on that a JSON string escapes, or its
// size: eight bytes at a time where none of them is a control byte, a quote or a backslash.
std::size_t nextEscape(std::string_view value, std::size_t at) {
  for (; at + 8 <= value.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, value.data() + at, 8);
    if (hasZeroByte(word & 0xE0E0E0E0E0E0E0E0) || hasZeroByte(word ^ 0x2222222222222222) ||
        hasZeroByte(word ^ 0x5C5C5C5C5C5C5C5C))
      break;
  }
  while (at < value.size() && !needsEscape(static_cast<unsigned char>(value[at]))) ++at;
  return at;
}

using LineAppender = void (*)(std::string&, const std::vector<std::string_view>&);

std::string separatedLayout(const PrintedTable& table, LineAppender appendLine) {
  std::string text;
  appendLine(text, table.columns);
  std::vector<std::string_view> values;
  for (const PrintedRow& row : table.rows) {
    values.assign(row.values.begin(), row.values.end());
    values.resize(table.columns.size());
    appendLine(text, values);
  }
  return text;
}
}  // namespace

// Runs that need no escape go in whole.
void appendJsonString(std::string& out, std::string_view value) {
  out += '"';
  std::size_t run = 0;
  for (std::size_t at = nextEscape(value, 0); at < value.size(); at = nextEscape(value, at + 1)) {
    const auto byte = static_cast<unsigned char>(value[at]);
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

void appendJsonValue(std::string& out, std::string_view column, std::string_view value) {
  if (value.empty()) {
    out += "null";
  } else if (columnType(column) == ColumnType::Truth && (value == "true" || value == "false")) {
    out += value;
  } else if (const std::string number =
                 columnType(column) == ColumnType::Number ? jsonNumber(value) : std::string();
             !number.empty()) {
    out += number;
  } else {
    appendJsonString(out, value);
  }
}

std::string tsvLayout(const PrintedTable& table) {
  return separatedLayout(table, appendTsvLine);
}

std::string csvLayout(const PrintedTable& table) {
  return separatedLayout(table, appendCsvLine);
}

std::string jsonLayout(const PrintedTable& table) {
  // Each column's key and kind once, not once a value.
  std::vector<std::string> keys;
  std::vector<bool> figures, truths;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    std::string key = c > 0 ? "," : "";
    appendJsonString(key, table.columns[c]);
    keys.push_back(key + ":");
    figures.push_back(columnType(table.columns[c]) == ColumnType::Number);
    truths.push_back(columnType(table.columns[c]) == ColumnType::Truth);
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
      } else if (truths[c] && (value == "true" || value == "false")) {
        text += value;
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

}  // namespace qv
