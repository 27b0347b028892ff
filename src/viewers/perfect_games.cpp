// The perfect games viewer: entries written as they are read, footnotes, the end prompt.
#include "viewers/perfect_games.h"

#include <array>
#include <string>

#include "data/data_files.h"
#include "data/text_field_reader.h"
#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"

namespace qv {

namespace {
void drawPerfectGamesHeading(TextConsole& console) {
  drawTitleBar(console, "* * * P E R F E C T   G A M E S   P I T C H E D * * *", 15);
  console.setColors(color::kBlack, color::kWhite);
  console.moveCursor(3, 11);
  console.writeText("YEAR");
  console.tabTo(25);
  console.writeText("PLAYER");
  console.tabTo(50);
  console.writeText("CLUBS");
  console.tabTo(66);
  console.writeText("SCORE");
  console.writeLine();
  console.moveCursor(4, 10);
  console.writeLine(std::string(62, kSingleRule));
}

// Items 1 to 5 of an entry at their columns, in the order 1, 3, 2, 4, 5; the sixth is
// read but never shown. A long item pushes the rest of the table down.
void writeEntry(TextConsole& console, const std::array<std::string, 6>& items) {
  console.tabTo(11);
  console.writeText(items[0]);
  console.tabTo(20);
  console.writeText(items[2]);
  console.tabTo(29);
  console.writeText(items[1]);
  console.tabTo(43);
  console.writeText(items[3]);
  console.tabTo(67);
  console.writeText(items[4]);
  console.writeLine();
}

void writeFootnotes(TextConsole& console) {
  console.moveCursor(21, 5);
  console.writeLine("(a) Pitched in World Series");
  console.moveCursor(22, 5);
  console.writeLine("(b) Pitched 12 perfect innings, Lost in the 13th.");
}
}  // namespace

void showPerfectGames(Session& session) {
  TextConsole& console = session.console;
  console.setColors(color::kBlack, color::kWhite);
  TextFieldReader reader = openTextFile(session.data, data_file::kPerfectGames.opened);
  console.clearScreen();
  drawPerfectGamesHeading(console);
  while (!atEnd(reader)) {
    std::array<std::string, 6> items;
    for (std::string& item : items) item = readField(reader);
    writeEntry(console, items);
  }
  writeFootnotes(console);
  closeTextFile(reader);
  perfectGamesEndPrompt(session);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

void perfectGamesEndPrompt(Session& session) {
  TextConsole& console = session.console;
  blankStatusRow(console, color::kBrightWhite, color::kRed);
  console.writeText("End of records, press any key for the menu");
  // The whole key, so that no later prompt reads the scan code of an extended key as its
  // answer.
  session.state.lastKey = console.waitWholeKey();
  // Whatever was pressed, even "Q", leads back to the menu and never to the quit question.
  session.state.lastKey.assign(1, 'N');
}

}  // namespace qv
