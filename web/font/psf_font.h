// The glyphs of the web page's screen, taken from a PC console font in PSF1 form.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qv::web {

constexpr int kGlyphRows = 16;  // 8 pixels wide, one byte a row, the leftmost pixel in bit 7

using Glyph = std::array<std::uint8_t, kGlyphRows>;
// Indexed by code page 437 code.
using Cp437Glyphs = std::array<Glyph, 256>;

// The glyph of every code page 437 code in the PSF1 font `psf` (8x16, with a Unicode
// table), each found by the Unicode character the program shows that code as. Throws
// std::runtime_error for another format or height, or a font without one of them.
Cp437Glyphs cp437GlyphsOf(std::string_view psf);

}  // namespace qv::web
