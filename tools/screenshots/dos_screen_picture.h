// The 80x25 screen drawn as a DOS colour text screen shows it: every cell its code page 437
// glyph in a console font, in the sixteen colours of the VGA palette.
#pragma once

#include <array>

#include "screen/cell_grid.h"
#include "screenshots/indexed_png.h"
#include "screenshots/psf_font.h"

namespace qv::screenshots {

// The DOS colours 0-15 as the VGA shows them: black, blue, green, cyan, red, magenta,
// brown, light grey, then their bright forms.
constexpr std::array<Rgb, 16> kDosPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// A picture of 80 x 25 cells of the font's size (640 x 400 with an 8x16 font) whose pixels
// are DOS colours. A blinking cell is drawn in the phase that shows its glyph; a colour
// outside 0-15 (a terminal's default colour) is drawn as light grey on black, as DOS starts.
// A code whose glyph the font lacks is drawn as the font's replacement character, or '?'.
IndexedImage drawDosScreen(const CellGrid& grid, const PsfFont& font);

}  // namespace qv::screenshots
