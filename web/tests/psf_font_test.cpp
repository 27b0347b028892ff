// The console font reader: glyphs found by the Unicode character of each code, whatever
// their place in the font, and the fonts it cannot use.
#include "font/psf_font.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "screen/cp437.h"

namespace qv::web {
namespace {

void appendUnicode(std::string& table, char16_t value) {
  table += static_cast<char>(value & 0xFF);
  table += static_cast<char>(value >> 8);
}

// A PSF1 font of 256 glyphs in reverse code order: the glyph at place p shows the
// character of code 255 - p, and every row of its bitmap is the byte p. Each glyph's table
// entry also names a combining sequence of its own character and U+0301, to be passed over.
std::string reversedFont() {
  std::string psf = {0x36, 0x04, 0x02, 16};
  for (int place = 0; place < 256; ++place) psf += std::string(16, static_cast<char>(place));
  for (int place = 0; place < 256; ++place) {
    const auto character =
        static_cast<char16_t>(cp437ToUnicode(static_cast<unsigned char>(255 - place)));
    appendUnicode(psf, character);
    appendUnicode(psf, 0xFFFE);
    appendUnicode(psf, static_cast<char16_t>(cp437ToUnicode(static_cast<unsigned char>(place))));
    appendUnicode(psf, 0x0301);
    appendUnicode(psf, 0xFFFF);
  }
  return psf;
}

TEST(PsfFont, GlyphsAreFoundByTheCharacterOfEachCodeNotByTheirPlace) {
  const Cp437Glyphs glyphs = cp437GlyphsOf(reversedFont());
  for (int code : {1, 65, 179, 201, 254, 255}) {
    Glyph expected;
    expected.fill(static_cast<std::uint8_t>(255 - code));
    EXPECT_EQ(glyphs[static_cast<std::size_t>(code)], expected) << "code " << code;
  }
  // Code 0 shows as a blank: the glyph of the space.
  EXPECT_EQ(glyphs[0], glyphs[32]);
}

struct RefusedFont {
  const char* name;
  std::function<void(std::string&)> spoil;
};

class PsfFontRefusal : public ::testing::TestWithParam<RefusedFont> {};

TEST_P(PsfFontRefusal, Throws) {
  std::string psf = reversedFont();
  GetParam().spoil(psf);
  EXPECT_THROW(cp437GlyphsOf(psf), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PsfFontRefusal,
    ::testing::Values(
        RefusedFont{"Psf2Magic", [](std::string& f) { f.replace(0, 4, "\x72\xb5\x4a\x86"); }},
        RefusedFont{"EightRowsHigh", [](std::string& f) { f[3] = 8; }},
        RefusedFont{"NoUnicodeTable", [](std::string& f) { f[2] = 0; }},
        RefusedFont{"BitmapsCutShort", [](std::string& f) { f.resize(4 + 255 * 16); }},
        RefusedFont{"TableCutShort", [](std::string& f) { f.resize(4 + 256 * 16 + 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::web
