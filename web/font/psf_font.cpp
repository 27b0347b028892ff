// PSF1 console fonts: the header, the glyph bitmaps and the Unicode table behind them.
#include "font/psf_font.h"

#include <map>
#include <stdexcept>
#include <string>

#include "screen/cp437.h"

namespace qv::web {

namespace {
constexpr unsigned char kMagic0 = 0x36;
constexpr unsigned char kMagic1 = 0x04;
constexpr unsigned char kMode512 = 0x01;
constexpr unsigned char kModeHasTable = 0x02;
constexpr unsigned char kModeHasSequences = 0x04;
constexpr std::size_t kHeaderSize = 4;
constexpr char16_t kSequenceStart = 0xFFFE;
constexpr char16_t kGlyphEnd = 0xFFFF;

std::runtime_error fontError(const std::string& why) {
  return std::runtime_error("console font: " + why);
}

// The first glyph that the table gives each Unicode character. Entries after a sequence
// start are combining sequences, which a single code never shows.
std::map<char16_t, std::size_t> glyphsByCharacter(std::string_view table, std::size_t glyphs) {
  std::map<char16_t, std::size_t> byCharacter;
  std::size_t glyph = 0;
  bool inSequence = false;
  for (std::size_t at = 0; at + 1 < table.size() && glyph < glyphs; at += 2) {
    const auto value = static_cast<char16_t>(static_cast<unsigned char>(table[at]) |
                                             static_cast<unsigned char>(table[at + 1]) << 8);
    if (value == kGlyphEnd) {
      ++glyph;
      inSequence = false;
    } else if (value == kSequenceStart) {
      inSequence = true;
    } else if (!inSequence) {
      byCharacter.emplace(value, glyph);
    }
  }
  return byCharacter;
}
}  // namespace

Cp437Glyphs cp437GlyphsOf(std::string_view psf) {
  if (psf.size() < kHeaderSize || static_cast<unsigned char>(psf[0]) != kMagic0 ||
      static_cast<unsigned char>(psf[1]) != kMagic1)
    throw fontError("not a PSF1 font");
  const auto mode = static_cast<unsigned char>(psf[2]);
  if (static_cast<unsigned char>(psf[3]) != kGlyphRows)
    throw fontError("glyphs are not 16 rows high");
  if ((mode & (kModeHasTable | kModeHasSequences)) == 0)
    throw fontError("no Unicode table");
  const std::size_t glyphs = (mode & kMode512) ? 512 : 256;
  const std::size_t bitmapSize = glyphs * kGlyphRows;
  if (psf.size() < kHeaderSize + bitmapSize)
    throw fontError("glyph bitmaps cut short");

  const auto byCharacter = glyphsByCharacter(psf.substr(kHeaderSize + bitmapSize), glyphs);
  Cp437Glyphs result{};
  for (int code = 0; code < 256; ++code) {
    const char32_t character = cp437ToUnicode(static_cast<unsigned char>(code));
    const auto found = byCharacter.find(static_cast<char16_t>(character));
    if (found == byCharacter.end())
      throw fontError("no glyph for code " + std::to_string(code));
    const std::string_view bits = psf.substr(kHeaderSize + found->second * kGlyphRows, kGlyphRows);
    for (int row = 0; row < kGlyphRows; ++row) {
      result[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)] =
          static_cast<std::uint8_t>(bits[static_cast<std::size_t>(row)]);
    }
  }
  return result;
}

}  // namespace qv::web
