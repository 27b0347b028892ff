// Reading CSV and TSV tables, writing TSV.
#include "common/table_io.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::tools {

namespace {

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> splitCsvLine(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

std::vector<std::string> splitTsvLine(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

template <typename Split>
Table tableOf(const std::filesystem::path& path, Split split, bool skipComments) {
  Table table;
  bool headerSeen = false;
  for (const std::string& line : splitLines(readWholeFile(path))) {
    if (skipComments && (line.empty() || line.front() == '#'))
      continue;
    std::vector<std::string> fields = split(line);
    if (!headerSeen) {
      table.columns = std::move(fields);
      headerSeen = true;
      continue;
    }
    if (fields.size() != table.columns.size())
      throw std::runtime_error(path.string() + ": a row of " + std::to_string(fields.size()) +
                               " fields under " + std::to_string(table.columns.size()) +
                               " columns: " + line);
    table.rows.push_back(std::move(fields));
  }
  return table;
}

}  // namespace

std::size_t Table::column(std::string_view name) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == name)
      return i;
  throw std::runtime_error("no column " + std::string(name));
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
  return splitLines(readWholeFile(path));
}

Table readCsv(const std::filesystem::path& path) {
  return tableOf(path, splitCsvLine, false);
}

Table readTsv(const std::filesystem::path& path) {
  return tableOf(path, splitTsvLine, true);
}

void writeTsv(const std::filesystem::path& path, const Table& table) {
  std::ofstream out(path, std::ios::binary);
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
  auto writeRow = [&](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].find_first_of("\t\r\n") != std::string::npos)
        throw std::runtime_error(path.string() + ": a field holds a tab or line end");
      out << (i ? "\t" : "") << fields[i];
    }
    out << '\n';
  };
  writeRow(table.columns);
  for (const auto& row : table.rows) writeRow(row);
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qv::tools
