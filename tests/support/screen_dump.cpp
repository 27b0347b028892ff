// Dump format: "NN|text|" rows, a blank line, "NN|colours|" rows, then the key lines
// "A = 0 on 3" ("blinking" added for blinking cells).
#include "support/screen_dump.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "screen/cp437.h"

namespace qv::testing {

namespace {
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string rowLabel(int row) {
  char label[8];
  std::snprintf(label, sizeof label, "%02d|", row);
  return label;
}
}  // namespace

std::string screenText(const CellGrid& grid, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    text += utf8Encoded(cp437ToUnicode(grid.at(row, c).code));
  }
  return text;
}

std::string screenRow(const CellGrid& grid, int row) {
  return screenText(grid, row, 1, kScreenColumns);
}

std::string dumpScreen(const CellGrid& grid) {
  using Style = std::tuple<int, int, bool>;
  std::map<Style, char> letters;
  std::vector<Style> order;
  std::string text;
  std::string colours;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += rowLabel(row) + screenRow(grid, row) + "|\n";
    colours += rowLabel(row);
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = grid.at(row, column);
      const Style style{cell.foreground, cell.background, cell.blink};
      auto found = letters.find(style);
      if (found == letters.end()) {
        const char letter = order.size() < sizeof kLetters - 1 ? kLetters[order.size()] : '?';
        found = letters.emplace(style, letter).first;
        order.push_back(style);
      }
      colours += found->second;
    }
    colours += "|\n";
  }
  std::string key;
  for (const Style& style : order) {
    key += std::string(1, letters[style]) + " = " + std::to_string(std::get<0>(style)) + " on " +
           std::to_string(std::get<1>(style)) + (std::get<2>(style) ? " blinking" : "") + "\n";
  }
  return text + "\n" + colours + "\n" + key;
}

}  // namespace qv::testing
