// The World Series results viewer: its loader, heading and entry rows.
#include "viewers/world_series_results.h"

#include <string>

#include "data/data_files.h"
#include "data/text_field_reader.h"
#include "screen/frame.h"
#include "screen/screen_layout.h"
#include "session/session.h"
#include "viewers/award_rows.h"
#include "viewers/numbered_groups.h"
#include "viewers/paged_entries.h"

namespace qv {

namespace {
template <std::size_t N>
void readInto(TextFieldReader& reader, FixedText<N>& column) {
  assignFixed(column, readField(reader, N));
}

// The seventh column is stored but never shown.
void printResultRow(TextConsole& console, const AwardRow& entry, int row) {
  console.moveCursor(row, 1);
  writeFieldAt(console, 8, entry.year);
  writeFieldAt(console, 21, entry.lastName);
  writeFieldAt(console, 33, entry.firstName);
  writeFieldAt(console, 44, entry.league);
  writeFieldAt(console, 56, entry.team);
  writeFieldAt(console, 67, entry.award);
}

void drawResultsHeading(TextConsole& console) {
  drawTitleBar(console, "* * * W O R L D   S E R I E S   R E S U L T S * * *", 15);
  console.setColors(color::kBlack, color::kWhite);
  console.moveCursor(3, 8);
  console.writeText("YEAR");
  console.moveCursor(3, 25);
  console.writeText("WINNER");
  console.moveCursor(3, 49);
  console.writeText("LOSER");
  console.moveCursor(3, 64);
  console.writeText("WIN-LOSS");
  console.moveCursor(4, 8);
  console.writeText(std::string(65, kSingleRule));
}
}  // namespace

void loadWorldSeriesResults(const DataDirectory& directory, AwardList& list) {
  list.count =
      loadNumberedGroups(directory, data_file::kWorldSeriesResults.opened, kWorldSeriesCapacity,
                         [&list](TextFieldReader& reader, int number) {
                           AwardRow& row = list.rows[number];
                           readInto(reader, row.year);
                           readInto(reader, row.lastName);
                           readInto(reader, row.firstName);
                           readInto(reader, row.league);
                           readInto(reader, row.team);
                           readInto(reader, row.award);
                           readInto(reader, row.statistic);
                         });
}

void showWorldSeriesResults(Session& session) {
  TextConsole& console = session.console;
  console.setColors(color::kBlack, color::kWhite);
  loadWorldSeriesResults(session.data, session.awards);
  session.pager.count = session.awards.count;
  console.clearScreen();
  drawResultsHeading(console);

  PagedEntries entries;
  entries.printEntry = [&session](int index, int row) {
    printResultRow(session.console, awardRowOrBlank(session.awards, index), row);
  };
  pageThroughEntries(session, entries);

  resetAwardList(session.awards);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

}  // namespace qv
