// Tables of named columns read from CSV (the databank) and TSV (the project's own data/).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

// A table as text: one header row of column names, then rows of the same width.
struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;

  // The index of column `name`; a missing column is an error (std::runtime_error).
  std::size_t column(std::string_view name) const;
};

// Comma-separated with optional double quotes ("" inside quotes is one quote).
Table readCsv(const std::filesystem::path& path);

// Tab-separated, no quoting. Lines beginning with '#' are comments and empty lines are
// skipped, so hand-kept tables can say where their facts come from.
Table readTsv(const std::filesystem::path& path);

// The lines of a text file, without their line ends.
std::vector<std::string> readLines(const std::filesystem::path& path);

// Writes the header and the rows, tab-separated, one row per line; a field holding a tab
// or a line end is an error.
void writeTsv(const std::filesystem::path& path, const Table& table);

}  // namespace qv::tools
