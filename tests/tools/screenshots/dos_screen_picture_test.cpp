// The renderer on a font of 2x2 pixels: each case one cell's four pixels.
#include "screenshots/dos_screen_picture.h"

#include <gtest/gtest.h>

#include "screen/cp437.h"

namespace qv::screenshots {
namespace {

// Glyph 0 is blank, glyph 1 ('A') a diagonal, glyph 2 ('?') a bar across the top.
PsfFont tinyFont() {
  PsfFont font;
  font.width = 2;
  font.height = 2;
  font.glyphCount = 3;
  font.bitmaps = {0x00, 0x00, 0x80, 0x40, 0xC0, 0x00};
  font.glyphOfCodePoint = {{U' ', 0}, {U'A', 1}, {U'?', 2}};
  return font;
}

struct CellCase {
  const char* what;
  Cell cell;
  std::array<std::uint8_t, 4> pixels;  // top left, top right, bottom left, bottom right
};

TEST(DosScreenPicture, DrawsEachCellInItsColours) {
  const CellCase cases[] = {
      {"glyph in its colours", {'A', 14, 1, false}, {14, 1, 1, 14}},
      {"blinking: the phase that shows the glyph", {'A', 15, 4, true}, {15, 4, 4, 15}},
      {"blank", {' ', 15, 3, false}, {3, 3, 3, 3}},
      {"terminal default colours as the DOS start colours", {'A', 255, 255, false}, {7, 0, 0, 7}},
      {"no glyph in the font: the question mark", {0xC9, 0, 7, false}, {0, 0, 7, 7}},
  };
  const PsfFont font = tinyFont();
  for (const CellCase& c : cases) {
    CellGrid grid;
    grid.at(25, 80) = c.cell;
    const IndexedImage image = drawDosScreen(grid, font);
    ASSERT_EQ(image.width, 160);
    ASSERT_EQ(image.height, 50);
    const std::array<std::uint8_t, 4> drawn = {image.at(158, 48), image.at(159, 48),
                                               image.at(158, 49), image.at(159, 49)};
    EXPECT_EQ(drawn, c.pixels) << c.what;
    EXPECT_EQ(image.at(0, 0), 0) << c.what << ": the other cells stay the grid's blank";
  }
}

#ifdef QUORVANDELLIST_SCREENSHOT_FONT
TEST(DosScreenPicture, TheConsoleFontShowsEveryCodeOnA640By400Screen) {
  const PsfFont font = readPsfFont(QUORVANDELLIST_SCREENSHOT_FONT);
  for (int code = 0; code < 256; ++code)
    EXPECT_TRUE(glyphFor(font, cp437ToUnicode(static_cast<unsigned char>(code))))
        << "code " << code;
  const IndexedImage image = drawDosScreen(CellGrid{}, font);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
}
#endif

}  // namespace
}  // namespace qv::screenshots
