// The failure screen: a white panel listing the sixteen data files the program needs.
#include "shell/failure_screen.h"

#include "data/data_files.h"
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
    {20, 19, "Press any key to exit this program."},
};

// The sixteen files in two columns from row 10: the first nine, the other seven beside.
void writeDataFileList(TextConsole& console) {
  constexpr std::size_t kFirstColumnLength = 9;
  for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
    const bool firstColumn = i < kFirstColumnLength;
    console.moveCursor(10 + static_cast<int>(i % kFirstColumnLength), firstColumn ? 27 : 46);
    console.writeText(kDataFiles[i].listed);
  }
}
}  // namespace

void dataFileFailure(TextConsole& console) {
  if (console.scrollTop() != 1 || console.scrollBottom() != kScreenRows) {
    console.resetScrollArea();
  }
  console.setColors(ColourRole::kDesktop);
  console.clearScreen();
  console.beep();
  drawFrame(console, {ColourRole::kListText, 4, 21, 15, 50, 67});
  console.setColors(ColourRole::kListText);
  writeDataFileList(console);
  for (const PlacedText& placed : kFailureTexts) {
    console.moveCursor(placed.row, placed.column);
    console.writeText(placed.text);
  }
  // A fresh key press: the scan code that an extended key pressed at an earlier prompt left
  // for the next waitKey must not dismiss this screen before it is seen.
  console.waitWholeKey();
  // The open data file was closed as the failure unwound to here.
  console.setColors(ColourRole::kTerminal);
  console.clearScreen();
  console.present();
}

}  // namespace qv
