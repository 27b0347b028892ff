// The honours file: every honour of the bundled data by player id, with the players' full
// names, the new lists (wins and strikeout leaders, pennant winners), the career leaders and
// the full forms of the shortened nicknames and cities. Read by the printing commands alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv::tools {

// The file's rows, each a section name and its fields, in the order they are written.
std::vector<std::vector<std::string>> honoursRows(const std::filesystem::path& dataDirectory);

// Writes honours.tsv: a comment line, then the rows, tab-separated, UTF-8, LF line ends.
void writeHonoursFile(const std::filesystem::path& dataDirectory,
                      const std::filesystem::path& outputFile);

}  // namespace qv::tools
