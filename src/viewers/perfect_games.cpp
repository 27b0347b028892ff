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
constexpr int kFirstFootnoteRow = 21;

void drawPerfectGamesHeading(TextConsole& console) {
  drawTitleBar(console, kPerfectGamesTitle, 15);
  console.setColors(ColourRole::kListText);
  console.moveCursor(3, 1);
  writePlacedTexts(console, kPerfectGamesColumnHeads);
  console.writeLine();
  console.moveCursor(4, 10);
  console.writeLine(std::string(62, kSingleRule));
}

void writeFootnotes(TextConsole& console) {
  int row = kFirstFootnoteRow;
  for (const PlacedText& note : kPerfectGamesFootnotes) {
    console.moveCursor(row++, note.column);
    console.writeLine(note.text);
  }
}
}  // namespace

PerfectGame readPerfectGame(TextFieldReader& reader) {
  PerfectGame game;
  for (std::string& item : game) item = readField(reader);
  return game;
}

// A long item pushes the rest of its entry, and the rest of the table, down.
RowFields perfectGameFields(const PerfectGame& game) {
  return {{"year", 11, game[0]},
          {"first_name", 20, game[2]},
          {"last_name", 29, game[1]},
          {"clubs", 43, game[3]},
          {"score", 67, game[4]}};
}

void showPerfectGames(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kListText);
  TextFieldReader reader = openTextFile(session.data, data_file::kPerfectGames.opened);
  console.clearScreen();
  drawPerfectGamesHeading(console);
  while (!atEnd(reader)) {
    writeRowFields(console, perfectGameFields(readPerfectGame(reader)));
    console.writeLine();
  }
  writeFootnotes(console);
  closeTextFile(reader);
  perfectGamesEndPrompt(session);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

void perfectGamesEndPrompt(Session& session) {
  TextConsole& console = session.console;
  blankStatusRow(console, ColourRole::kStatusBar);
  console.writeText("End of records, press any key for the menu");
  // The whole key, so that no later prompt reads the scan code of an extended key as its
  // answer.
  session.state.lastKey = console.waitWholeKey();
  // Whatever was pressed, even "Q", leads back to the menu and never to the quit question.
  session.state.lastKey.assign(1, 'N');
}

}  // namespace qv
