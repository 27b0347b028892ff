// The frame geometry: border, blank interior, and the shadow strips right and below.
#include "screen/frame.h"

#include <string>

#include "screen/screen_layout.h"

namespace qv {

namespace {
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kVertical = static_cast<char>(186);
}  // namespace

void drawFrame(TextConsole& console, const FrameBox& frame) {
  const std::string rule(frame.innerWidth, kDoubleRule);
  console.setColors(frame.colours);
  console.moveCursor(frame.topRow, frame.leftColumn);
  console.writeLine(kTopLeft + rule + kTopRight);
  for (int row = frame.topRow + 1; row < frame.bottomRow; ++row) {
    console.moveCursor(row, frame.leftColumn);
    console.writeText(std::string(1, kVertical));
    console.writeSpaces(frame.innerWidth);
    console.writeLine(std::string(1, kVertical));
  }
  console.moveCursor(frame.bottomRow, frame.leftColumn);
  console.writeLine(kBottomLeft + rule + kBottomRight);

  console.setColors(ColourRole::kShadow);
  console.moveCursor(frame.bottomRow + 1, frame.leftColumn + 2);
  console.writeSpaces(frame.innerWidth + 2);
  for (int row = frame.topRow + 1; row <= frame.bottomRow; ++row) {
    console.moveCursor(row, frame.shadowColumn);
    console.writeSpaces(2);
  }
}

void drawTitleBar(TextConsole& console, std::string_view title, int column) {
  console.setColors(ColourRole::kTitleBar);
  console.moveCursor(1, 1);
  console.writeSpaces(kScreenColumns);
  console.moveCursor(1, column);
  console.writeText(title);
}

void blankStatusRow(TextConsole& console, ColourRole role) {
  console.setColors(role);
  console.moveCursor(kScreenRows, 1);
  console.writeSpaces(kScreenColumns);
  console.moveCursor(kScreenRows, 1);
}

}  // namespace qv
