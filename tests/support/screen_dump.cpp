// Dump format: "NN|text|" rows, a blank line, "NN|colours|" rows, then the key lines
// "A = 0 on 3" ("blinking" added for blinking cells).
#include "support/screen_dump.h"

#include <cstdio>
#include <map>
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

std::string dumpStyledScreen(const std::function<std::string(int row)>& rowText,
                             const std::function<std::string(int row, int column)>& styleName) {
  std::map<std::string, char> letters;
  std::vector<std::string> order;
  std::string text;
  std::string styles;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += rowLabel(row) + rowText(row) + "|\n";
    styles += rowLabel(row);
    for (int column = 1; column <= kScreenColumns; ++column) {
      const std::string style = styleName(row, column);
      auto found = letters.find(style);
      if (found == letters.end()) {
        const char letter = order.size() < sizeof kLetters - 1 ? kLetters[order.size()] : '?';
        found = letters.emplace(style, letter).first;
        order.push_back(style);
      }
      styles += found->second;
    }
    styles += "|\n";
  }
  std::string key;
  for (const std::string& style : order)
    key += std::string(1, letters[style]) + " = " + style + "\n";
  return text + "\n" + styles + "\n" + key;
}

std::string dumpScreen(const CellGrid& grid) {
  return dumpStyledScreen([&](int row) { return screenRow(grid, row); },
                          [&](int row, int column) {
                            const Cell& cell = grid.at(row, column);
                            return std::to_string(cell.foreground) + " on " +
                                   std::to_string(cell.background) +
                                   (cell.blink ? " blinking" : "");
                          });
}

}  // namespace qv::testing
