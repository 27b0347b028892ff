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

void drawResultsHeading(TextConsole& console) {
  drawTitleBar(console, kWorldSeriesResultsTitle, 15);
  console.setColors(ColourRole::kListText);
  console.moveCursor(3, 1);
  writePlacedTexts(console, kWorldSeriesColumnHeads);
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

RowFields worldSeriesRowFields(const AwardRow& entry) {
  return {fieldAt("year", 8, entry.year),
          fieldAt("winner_city", 21, entry.lastName),
          fieldAt("winner_team", 33, entry.firstName),
          fieldAt("loser_city", 44, entry.league),
          fieldAt("loser_team", 56, entry.team),
          fieldAt("games", 67, entry.award)};
}

void showWorldSeriesResults(Session& session) {
  TextConsole& console = session.console;
  console.setColors(ColourRole::kListText);
  loadWorldSeriesResults(session.data, session.awards);
  session.pager.count = session.awards.count;
  console.clearScreen();
  drawResultsHeading(console);

  PagedEntries entries;
  entries.printEntry = [&session](int index, int row) {
    session.console.moveCursor(row, 1);
    writeRowFields(session.console, worldSeriesRowFields(awardRowOrBlank(session.awards, index)));
  };
  pageThroughEntries(session, entries);

  resetAwardList(session.awards);
  session.state.returnToMenu = ReturnToMenu::Yes;
}

}  // namespace qv
