// The page's glyph file: each code's glyph found by the character the program shows that
// code as, whatever its place in the font, and the fonts the page cannot draw with.
#include "font/page_glyphs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "screen/cp437.h"

namespace qv::web {
namespace {

using Bytes = std::vector<std::uint8_t>;

void appendUnicode(Bytes& table, char32_t value) {
  table.push_back(static_cast<std::uint8_t>(value & 0xFF));
  table.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A PSF1 font of 256 8x16 glyphs in reverse code order: the glyph at place p shows the
// character of code 255 - p, and every row of its bitmap is the byte p. Each glyph's table
// entry also names a combining sequence of the character of code p and U+0301, to be
// passed over.
Bytes reversedFont() {
  Bytes psf = {0x36, 0x04, 0x02, 16};
  for (int place = 0; place < 256; ++place)
    psf.insert(psf.end(), 16, static_cast<std::uint8_t>(place));
  for (int place = 0; place < 256; ++place) {
    appendUnicode(psf, cp437ToUnicode(static_cast<unsigned char>(255 - place)));
    appendUnicode(psf, 0xFFFE);
    appendUnicode(psf, cp437ToUnicode(static_cast<unsigned char>(place)));
    appendUnicode(psf, 0x0301);
    appendUnicode(psf, 0xFFFF);
  }
  return psf;
}

Bytes glyphOf(const Bytes& file, int code) {
  const auto first = file.begin() + code * kGlyphHeight;
  return Bytes(first, first + kGlyphHeight);
}

TEST(PageGlyphs, EachCodesGlyphIsFoundByItsCharacterNotByItsPlace) {
  const Bytes file = pageGlyphFile(screenshots::parsePsfFont(reversedFont()));
  ASSERT_EQ(file.size(), 256u * kGlyphHeight);
  for (int code : {1, 65, 179, 201, 254, 255})
    EXPECT_EQ(glyphOf(file, code), Bytes(kGlyphHeight, static_cast<std::uint8_t>(255 - code)))
        << "code " << code;
  // Code 0 shows as a blank: the glyph of the space.
  EXPECT_EQ(glyphOf(file, 0), glyphOf(file, 32));
}

TEST(PageGlyphs, RefusesGlyphsOfAnotherSize) {
  for (const auto& [width, height] : {std::pair{8, 8}, std::pair{9, 16}, std::pair{16, 32}}) {
    screenshots::PsfFont font = screenshots::parsePsfFont(reversedFont());
    font.width = width;
    font.height = height;
    EXPECT_THROW(pageGlyphFile(font), std::runtime_error) << width << "x" << height;
  }
}

}  // namespace
}  // namespace qv::web
