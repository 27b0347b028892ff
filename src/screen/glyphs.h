// How a code page 437 character shows on a terminal that has no Unicode: a line-drawing
// piece of the terminal's own set where one fits, otherwise a plain ASCII character.
#pragma once

#include <cstdint>

namespace qv {

// The arms of a line-drawing piece; a frame corner has two, a tee three, a cross four.
namespace line_arm {
constexpr std::uint8_t kUp = 1;
constexpr std::uint8_t kDown = 2;
constexpr std::uint8_t kLeft = 4;
constexpr std::uint8_t kRight = 8;
}  // namespace line_arm

// The symbols other than lines that terminal line-drawing sets commonly hold.
enum class SpecialGlyph {
  None,
  Line,  // `arms` says which piece
  Board,
  Block,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  Degree,
  PlusMinus,
  LessEqual,
  GreaterEqual,
  Pi,
  Sterling,
  Bullet,
  Diamond,
};

struct NarrowGlyph {
  SpecialGlyph special = SpecialGlyph::None;
  std::uint8_t arms = 0;
  char ascii = ' ';  // printable ASCII: what shows where the special glyph is missing
};

NarrowGlyph narrowGlyph(unsigned char code);

}  // namespace qv
