// The glyph file: the rows of every code's glyph, copied in code order.
#include "font/page_glyphs.h"

#include <stdexcept>
#include <string>

namespace qv::web {

std::vector<std::uint8_t> pageGlyphFile(const screenshots::PsfFont& font) {
  if (font.width != kGlyphWidth || font.height != kGlyphHeight)
    throw std::runtime_error("the page draws 8x16 glyphs; the font's are " +
                             std::to_string(font.width) + "x" + std::to_string(font.height));
  std::vector<std::uint8_t> file;
  file.reserve(256 * kGlyphHeight);
  for (int code = 0; code < 256; ++code) {
    const auto first =
        font.bitmaps.begin() +
        static_cast<std::ptrdiff_t>(
            screenshots::glyphOfCode(font, static_cast<std::uint8_t>(code)) * kGlyphHeight);
    file.insert(file.end(), first, first + kGlyphHeight);
  }
  return file;
}

}  // namespace qv::web
