// The web page's glyph file, which its screen is drawn with: 16 bytes for each of the 256
// code page 437 codes in code order, one byte a row of 8 pixels, the leftmost in bit 7.
#pragma once

#include <cstdint>
#include <vector>

#include "screenshots/psf_font.h"

namespace qv::web {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// Each code's glyph as the font shows its character. Throws std::runtime_error for a font
// whose glyphs are not 8 pixels wide and 16 high.
std::vector<std::uint8_t> pageGlyphFile(const screenshots::PsfFont& font);

}  // namespace qv::web
