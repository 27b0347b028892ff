// The 80x25 screen as the program models it: one cell per position, counted from 1.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// One screen position: a code page 437 character with its colours.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;  // 0-15
  std::uint8_t background = 0;  // 0-7
  bool blink = false;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// Rows 1-25 and columns 1-80; `at` takes the 1-based coordinates the screens use.
struct CellGrid {
  std::array<Cell, kScreenRows * kScreenColumns> cells{};

  Cell& at(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& at(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }

  friend bool operator==(const CellGrid&, const CellGrid&) = default;
};

}  // namespace qv
