// Stand-ins of the code page 437 characters for terminals without Unicode.
#include "screen/glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/cp437.h"

namespace qv {
namespace {

using namespace line_arm;

TEST(NarrowGlyph, EveryCodeHasAPrintableAsciiStandIn) {
  for (int code = 0; code < 256; ++code) {
    const char ascii = narrowGlyph(static_cast<unsigned char>(code)).ascii;
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << code;
    if (code >= 32 && code <= 126) {
      EXPECT_EQ(ascii, code);
      EXPECT_EQ(narrowGlyph(static_cast<unsigned char>(code)).special, SpecialGlyph::None);
    }
  }
  EXPECT_EQ(narrowGlyph(0).ascii, ' ');
}

// The line pieces by their look, single and double lines alike.
TEST(NarrowGlyph, LinePiecesHaveTheArmsTheirGlyphsShow) {
  const std::pair<std::u32string, std::uint8_t> shapes[] = {
      {U"│║", kUp | kDown},
      {U"─═", kLeft | kRight},
      {U"┌╔╒╓", kDown | kRight},
      {U"┐╗╕╖", kDown | kLeft},
      {U"└╚╘╙", kUp | kRight},
      {U"┘╝╛╜", kUp | kLeft},
      {U"├╠╞╟", kUp | kDown | kRight},
      {U"┤╣╡╢", kUp | kDown | kLeft},
      {U"┬╦╤╥", kDown | kLeft | kRight},
      {U"┴╩╧╨", kUp | kLeft | kRight},
      {U"┼╬╪╫", kUp | kDown | kLeft | kRight},
  };
  int pieces = 0;
  for (int code = 0; code < 256; ++code) {
    const NarrowGlyph glyph = narrowGlyph(static_cast<unsigned char>(code));
    if (glyph.special != SpecialGlyph::Line)
      continue;
    ++pieces;
    const char32_t shown = cp437ToUnicode(static_cast<unsigned char>(code));
    bool found = false;
    for (const auto& [glyphs, arms] : shapes) {
      if (glyphs.find(shown) != std::u32string::npos) {
        EXPECT_EQ(glyph.arms, arms) << code;
        found = true;
      }
    }
    EXPECT_TRUE(found) << code;
  }
  EXPECT_EQ(pieces, 40);  // codes 179 to 218
}

TEST(NarrowGlyph, SymbolsOfTheLineDrawingSet) {
  EXPECT_EQ(narrowGlyph(24).special, SpecialGlyph::ArrowUp);
  EXPECT_EQ(narrowGlyph(25).special, SpecialGlyph::ArrowDown);
  EXPECT_EQ(narrowGlyph(26).special, SpecialGlyph::ArrowRight);
  EXPECT_EQ(narrowGlyph(27).special, SpecialGlyph::ArrowLeft);
  EXPECT_EQ(narrowGlyph(223).special, SpecialGlyph::Block);
  EXPECT_EQ(narrowGlyph(174).ascii, '<');
  EXPECT_EQ(narrowGlyph(175).ascii, '>');
  EXPECT_EQ(narrowGlyph(130).ascii, 'e');
}

}  // namespace
}  // namespace qv
