// Each kind of list as a printed table, from the loaders and rows of its viewer.
#include "printing/printed_lists.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/award_file.h"
#include "data/data_files.h"
#include "data/text_field_reader.h"
#include "printing/file_naming.h"
#include "printing/list_names.h"
#include "printing/printed_table.h"
#include "viewers/all_time_leaders.h"
#include "viewers/award_list_viewer.h"
#include "viewers/list_catalogue.h"
#include "viewers/perfect_games.h"
#include "viewers/world_series_results.h"

namespace qv {

namespace {
PrintedTable awardListTable(const DataDirectory& directory, const CatalogueEntry& entry) {
  const AwardListView view = listViewOf(entry);
  const auto list = std::make_unique<AwardList>();
  readNamingFile(directory, entry.fileName,
                 [&] { loadListOfView(directory, view, *list, AwardFileAccess::ReadOnly); });
  PrintedTable table;
  table.title = plainWords(entry.title);
  table.heads = {{1, entry.header}};
  table.columnNames = namesOf(awardRowFields(view, AwardRow{}));
  for (int k = 1; k <= list->count; ++k) table.rows.push_back(awardRowFields(view, list->rows[k]));
  return table;
}

// The games as three columns, so that a spreadsheet takes "4-1" for no date.
RowFields withGamesSplit(RowFields fields) {
  const auto games = std::find_if(fields.begin(), fields.end(),
                                  [](const RowField& field) { return field.name == "games"; });
  if (games == fields.end())
    return fields;
  const std::string text = games->text;
  const std::size_t firstDash = std::min(text.find('-'), text.size());
  const std::size_t secondDash = std::min(text.find('-', firstDash + 1), text.size());
  const auto part = [&text](std::size_t from, std::size_t to) {
    return from < to ? text.substr(from, to - from) : std::string();
  };
  const int column = games->column;
  const auto at = fields.erase(games);
  fields.insert(at, {{"won", column, part(0, firstDash)},
                     {"lost", column, part(firstDash + 1, secondDash)},
                     {"tied", column, part(secondDash + 1, text.size())}});
  return fields;
}

PrintedTable worldSeriesTable(const DataDirectory& directory, OutputFormat format) {
  const auto list = std::make_unique<AwardList>();
  readNamingFile(directory, data_file::kWorldSeriesResults.opened,
                 [&] { loadWorldSeriesResults(directory, *list); });
  const auto fieldsOf = [format](const AwardRow& entry) {
    RowFields fields = worldSeriesRowFields(entry);
    return format == OutputFormat::Tsv ? withGamesSplit(std::move(fields)) : fields;
  };
  PrintedTable table;
  table.title = plainWords(kWorldSeriesResultsTitle);
  table.heads.assign(kWorldSeriesColumnHeads.begin(), kWorldSeriesColumnHeads.end());
  table.columnNames = namesOf(fieldsOf(AwardRow{}));
  for (int k = 1; k <= list->count; ++k) table.rows.push_back(fieldsOf(list->rows[k]));
  return table;
}

PrintedTable leadersTable(const DataDirectory& directory) {
  const auto leaders = std::make_unique<LeaderLines>();
  readNamingFile(directory, data_file::kAllTimeLeaders.opened,
                 [&] { loadLeaderLines(directory, *leaders); });
  PrintedTable table;
  table.title = plainWords(kAllTimeLeadersTitle);
  table.columnNames = namesOf(leaderLineFields(*leaders, 0));
  for (int k = 1; k <= leaders->count; ++k) table.rows.push_back(leaderLineFields(*leaders, k));
  return table;
}

PrintedTable perfectGamesTable(const DataDirectory& directory) {
  PrintedTable table;
  table.title = plainWords(kPerfectGamesTitle);
  table.heads.assign(kPerfectGamesColumnHeads.begin(), kPerfectGamesColumnHeads.end());
  table.columnNames = namesOf(perfectGameFields(PerfectGame{}));
  readNamingFile(directory, data_file::kPerfectGames.opened, [&] {
    TextFieldReader reader = openTextFile(directory, data_file::kPerfectGames.opened);
    while (!atEnd(reader)) table.rows.push_back(perfectGameFields(readPerfectGame(reader)));
    closeTextFile(reader);
  });
  table.notes.assign(kPerfectGamesFootnotes.begin(), kPerfectGamesFootnotes.end());
  return table;
}

PrintedTable tableOf(const DataDirectory& directory, const ItemAction& shows, OutputFormat format) {
  switch (shows.kind) {
    case MenuAction::AwardList:
      return awardListTable(directory, catalogueEntry(shows.list));
    case MenuAction::WorldSeriesResults:
      return worldSeriesTable(directory, format);
    case MenuAction::AllTimeLeaders:
      return leadersTable(directory);
    case MenuAction::PerfectGames:
      return perfectGamesTable(directory);
    default:
      throw std::logic_error("a printable list names no viewer");
  }
}
}  // namespace

std::string printedListNames() {
  const std::vector<PrintableList> lists = printableLists();
  std::size_t width = 0;
  for (const PrintableList& list : lists) width = std::max(width, list.name.size());
  std::string text;
  for (const PrintableList& list : lists) {
    std::string name(list.name);
    name.resize(width + 2, ' ');
    text += name + list.title + "\n";
  }
  return text;
}

std::optional<std::string> printedList(const DataDirectory& directory, std::string_view name,
                                       OutputFormat format) {
  const std::optional<PrintableList> list = findPrintableList(name);
  if (!list)
    return std::nullopt;
  return formatTable(tableOf(directory, list->shows, format), format);
}

}  // namespace qv
