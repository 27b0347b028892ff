// The screen renderer: glyph bitmaps painted cell by cell in palette indices.
#include "screenshots/dos_screen_picture.h"

namespace qv::screenshots {

namespace {
constexpr std::uint8_t kStartForeground = 7;
constexpr std::uint8_t kStartBackground = 0;

std::uint8_t dosColour(std::uint8_t colour, std::uint8_t otherwise) {
  return colour < kDosPalette.size() ? colour : otherwise;
}

void drawCell(IndexedImage& image, const PsfFont& font, int row, int column, const Cell& cell) {
  const std::size_t glyph = glyphOfCode(font, cell.code);
  const std::uint8_t foreground = dosColour(cell.foreground, kStartForeground);
  const std::uint8_t background = dosColour(cell.background, kStartBackground);
  const int left = (column - 1) * font.width;
  const int top = (row - 1) * font.height;
  for (int y = 0; y < font.height; ++y) {
    for (int x = 0; x < font.width; ++x)
      image.at(left + x, top + y) = glyphPixel(font, glyph, x, y) ? foreground : background;
  }
}
}  // namespace

IndexedImage drawDosScreen(const CellGrid& grid, const PsfFont& font) {
  IndexedImage image;
  image.width = kScreenColumns * font.width;
  image.height = kScreenRows * font.height;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column)
      drawCell(image, font, row, column, grid.at(row, column));
  }
  return image;
}

}  // namespace qv::screenshots
