// The PSF reader on small fonts made here, one of each version.
#include "screenshots/psf_font.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qv::screenshots {
namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& bytes, std::initializer_list<int> values) {
  for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
}

void appendLittle32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Version 1, 256 glyphs of 8x1: glyph g's only row is g. Glyph 0x41 shows 'A' and, after a
// sequence, nothing more; glyph 0x42 shows U+2554 and 'A' again, which stays glyph 0x41's.
Bytes psf1Font() {
  Bytes bytes = {0x36, 0x04, 0x02, 1};
  for (int glyph = 0; glyph < 256; ++glyph) bytes.push_back(static_cast<std::uint8_t>(glyph));
  for (int glyph = 0; glyph < 256; ++glyph) {
    if (glyph == 0x41)
      append(bytes, {'A', 0x00, 0xFE, 0xFF, 'E', 0x00, 0x01, 0x03});
    if (glyph == 0x42)
      append(bytes, {0x54, 0x25, 'A', 0x00});
    append(bytes, {0xFF, 0xFF});
  }
  return bytes;
}

// Version 2, two glyphs of 10x2 (two bytes a row): glyph 1 shows U+2592, in UTF-8.
Bytes psf2Font() {
  Bytes bytes = {0x72, 0xB5, 0x4A, 0x86};
  for (std::uint32_t field : {0u, 32u, 1u, 2u, 4u, 2u, 10u}) appendLittle32(bytes, field);
  append(bytes, {0, 0, 0, 0, 0x80, 0x40, 0x00, 0x40});
  append(bytes, {' ', 0xFF, 0xE2, 0x96, 0x92, 0xFF});
  return bytes;
}

TEST(PsfFont, ReadsBothVersionsWithTheirUnicodeTables) {
  const PsfFont one = parsePsfFont(psf1Font());
  EXPECT_EQ(one.width, 8);
  EXPECT_EQ(one.height, 1);
  EXPECT_EQ(one.glyphCount, 256u);
  EXPECT_EQ(glyphFor(one, U'A'), 0x41u);
  EXPECT_EQ(glyphFor(one, U'E'), std::nullopt) << "a combining sequence is not a character";
  EXPECT_EQ(glyphFor(one, U'\u2554'), 0x42u);
  EXPECT_EQ(glyphFor(one, U'B'), std::nullopt);
  EXPECT_TRUE(glyphPixel(one, 0x41, 1, 0));  // 0x41 = 01000001
  EXPECT_FALSE(glyphPixel(one, 0x41, 0, 0));
  EXPECT_TRUE(glyphPixel(one, 0x41, 7, 0));

  const PsfFont two = parsePsfFont(psf2Font());
  EXPECT_EQ(two.width, 10);
  EXPECT_EQ(two.height, 2);
  EXPECT_EQ(glyphFor(two, U' '), 0u);
  EXPECT_EQ(glyphFor(two, U'\u2592'), 1u);
  EXPECT_TRUE(glyphPixel(two, 1, 0, 0));
  EXPECT_TRUE(glyphPixel(two, 1, 9, 0));
  EXPECT_FALSE(glyphPixel(two, 1, 8, 0));
  EXPECT_TRUE(glyphPixel(two, 1, 9, 1));
}

TEST(PsfFont, RefusesWhatItCannotUse) {
  Bytes noTable = psf1Font();
  noTable[2] = 0x00;
  Bytes cutShort = psf2Font();
  cutShort.resize(36);
  Bytes bitmapsCutShort = psf1Font();
  bitmapsCutShort.resize(4 + 255);
  const Bytes notAFont = {'P', 'N', 'G', 0};
  for (const Bytes& bytes : {noTable, cutShort, bitmapsCutShort, notAFont})
    EXPECT_THROW(parsePsfFont(bytes), std::runtime_error);
}

}  // namespace
}  // namespace qv::screenshots
