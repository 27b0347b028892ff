// The shadowed double-line frame every panel is drawn with, and the shared title and
// status bars.
#pragma once

#include <string_view>

#include "screen/text_console.h"

namespace qv {

// The title of the welcome and menu screens, written at column 21 of row 1.
inline constexpr const char* kProgramTitle = "* * * Q U O R V A N D E L L I S T * * *";

struct FrameBox {
  ColourRole colours;
  int topRow;
  int bottomRow;
  int leftColumn;
  int innerWidth;
  int shadowColumn;
};

// Draws the framed panel and its shadow; leaves the colours those of the shadow.
void drawFrame(TextConsole& console, const FrameBox& frame);

// Row 1 in the title bar's colours with `title` at `column`.
void drawTitleBar(TextConsole& console, std::string_view title, int column);

// Row 25 filled with 80 blanks in the colours of `role`, cursor at its column 1; never
// scrolls.
void blankStatusRow(TextConsole& console, ColourRole role);

}  // namespace qv
