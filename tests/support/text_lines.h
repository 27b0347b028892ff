// The lines of a printed text that begin with a prefix: what a test of printed output looks
// for among its rows.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::testing {

inline std::vector<std::string> linesBeginning(const std::string& text, std::string_view prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(prefix))
      lines.push_back(line);
  }
  return lines;
}

}  // namespace qv::testing
