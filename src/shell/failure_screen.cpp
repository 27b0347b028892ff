// The failure screen: a white panel listing the sixteen data files the program needs.
#include "shell/failure_screen.h"

#include "screen/frame.h"

namespace qv {

namespace {
struct PlacedText {
  int row;
  int column;
  const char* text;
};

constexpr PlacedText kFailureTexts[] = {
    {5, 19, "ERROR--One or more files may be damaged or"},
    {6, 19, "missing. Copy files again from your program"},
    {7, 19, "disc. The following data files must reside"},
    {8, 19, "in the same directory as this program."},
    {10, 27, "X001.DAT           X010.DAT"},
    {11, 27, "X002.DAT           X011.DAT"},
    {12, 27, "X003.DAT           X012.DAT"},
    {13, 27, "X004.DAT           X013.DAT"},
    {14, 27, "X005.DAT           X014.DAT"},
    {15, 27, "X006.DAT           X015.DAT"},
    {16, 27, "X007.DAT           BAll.IDX"},
    {17, 27, "X008.DAT"},
    {18, 27, "X009.DAT"},
    {20, 19, "Press any key to exit this program."},
};
}  // namespace

void dataFileFailure(TextConsole& console) {
  if (console.scrollTop() != 1 || console.scrollBottom() != kScreenRows) {
    console.resetScrollArea();
  }
  console.setColors(color::kBlack, color::kCyan);
  console.clearScreen();
  console.beep();
  drawFrame(console, {color::kBlack, color::kWhite, 4, 21, 15, 50, 67});
  console.setColors(color::kBlack, color::kWhite);
  for (const PlacedText& placed : kFailureTexts) {
    console.moveCursor(placed.row, placed.column);
    console.writeText(placed.text);
  }
  // A fresh key press: the scan code that an extended key pressed at an earlier prompt left
  // for the next waitKey must not dismiss this screen before it is seen.
  console.waitWholeKey();
  // The open data file was closed as the failure unwound to here.
  console.setColors(color::kWhite, color::kBlack);
  console.clearScreen();
  console.present();
}

}  // namespace qv
