// Running a printing command: read what it needs, narrow the rows, lay them out.
#include "printing/print_job.h"

#include "data/award_kinds.h"
#include "printing/card_layouts.h"
#include "printing/list_rows.h"
#include "printing/player_card.h"

namespace qv {

namespace {
// Whether the text groups the search's rows under each player's name and id.
bool groupsByPlayer(const PrintJob& job) {
  return job.list == nullptr && !job.search.all && !isYearQuery(job.search.text) &&
         !outputFormatEntry(job.format).asData;
}

// The job's rows before they are made, read from its data files and the honours file's
// parts (which must outlive them).
PendingTable pendingRows(const DataDirectory& directory, const PrintJob& job,
                         const Honours& honours) {
  if (job.list == nullptr)
    return searchRows(directory, job.search, honours);
  return listRows(directory, *job.list, honours, !outputFormatEntry(job.format).asData);
}

// The rows kept made whole, with the parts their format prints.
PrintedTable madeTable(PendingTable& pending, const std::vector<std::size_t>& kept,
                       const PrintJob& job) {
  // Text shows the screens' fields, the search's grouped by the names in full; the machine
  // formats print the values.
  const bool asData = outputFormatEntry(job.format).asData;
  const RowParts parts{.shown = !asData, .values = asData || groupsByPlayer(job)};
  PrintedTable table = std::move(pending.table);
  table.rows.reserve(kept.size());
  for (const std::size_t i : kept)
    table.rows.push_back(pending.makeRow(i, std::move(pending.facts[i]), parts));
  if (groupsByPlayer(job))
    groupByPlayer(table);
  return table;
}

// The cards of the players the job names: found in the cards' index, each read alone, made
// whole with the honours file's parts they need, then counted or laid out. None found: none.
PrintedJob cardsJob(const DataDirectory& directory, const PrintJob& job) {
  std::vector<PlayerCard> cards = cardsNamed(directory, job.player);
  if (cards.empty())
    return {job.count ? "0\n" : "", 0};
  const std::vector<PrintedCard> printed =
      printedCards(directory, std::move(cards), job.filters, outputFormatEntry(job.format).asData);
  if (job.count)
    return {std::to_string(printed.size()) + "\n", printed.size()};
  if (printed.empty())
    return {"", 0};
  return {cardsLayout(printed, job.format), printed.size()};
}
}  // namespace

ListFilters cardFilters() {
  return {.year = true, .league = true, .team = true};
}

HonoursParts honoursPartsOf(const PrintJob& job) {
  const bool asData = outputFormatEntry(job.format).asData;
  HonoursParts parts;
  parts.nicknames = asData || !job.filters.team.empty();
  if (job.list == nullptr) {
    // The leaders the honours file keeps are found too; the ids and full names where the
    // rows show them or are grouped or matched by them.
    parts.allLeaders = true;
    // One award asked for: of the leaders and honours the honours file keeps, its own alone.
    if (const AwardKind* kind = awardKindNamed(job.filters.award); kind != nullptr) {
      parts.allLeaders = false;
      if (kind->category != nullptr && keptInHonoursFile(*kind))
        parts.leaders = {kind->category};
      else if (keptInHonoursFile(*kind))
        parts.honours = {kind};
    }
    parts.allAwards = parts.players =
        asData || (!job.count && groupsByPlayer(job)) || matchesFullNames(job.search);
    return parts;
  }
  const PrintedListEntry& list = *job.list;
  switch (list.source) {
    case ListSource::AwardList:
      if (const AwardKind* kind = awardKindNamed(list.award); kind != nullptr && asData)
        parts.awardLetters = std::string(1, kind->letter);
      parts.players = asData;
      break;
    case ListSource::WorldSeries:
      parts.cities = asData;
      break;
    case ListSource::AllTimeLeaders:
      parts.careers = asData || job.count;
      parts.players = asData;
      break;
    case ListSource::PerfectGames:
      parts.perfectGames = parts.players = parts.cities = asData;
      break;
    case ListSource::LeagueLeaders:
      parts.leaders = {list.category};
      parts.players = asData;
      break;
    case ListSource::PennantWinners:
      parts.pennants = true;
      break;
    case ListSource::Standings:
      parts.standings = true;
      break;
    case ListSource::TripleCrowns:
      parts.tripleCrowns = true;
      parts.players = asData;
      break;
    case ListSource::HonourWinners:
      parts.honours = {awardKindNamed(list.award)};
      parts.players = asData;
      break;
  }
  return parts;
}

PrintedTable printedTable(const DataDirectory& directory, const PrintJob& job) {
  const Honours honours = readHonours(directory, honoursPartsOf(job));
  PendingTable pending = pendingRows(directory, job, honours);
  return madeTable(pending, rowsPassing(pending.facts, job.filters, honours), job);
}

PrintedJob runPrintJob(const DataDirectory& directory, const PrintJob& job) {
  if (!job.player.empty())
    return cardsJob(directory, job);
  // What the job needs, read once; the facts of its rows, filtered; then counted, or made
  // and laid out.
  const HonoursParts parts = honoursPartsOf(job);
  const Honours honours = readHonours(directory, parts);
  PendingTable pending = pendingRows(directory, job, honours);
  const std::vector<std::size_t> kept = rowsPassing(pending.facts, job.filters, honours);
  if (job.count)
    return {std::to_string(kept.size()) + "\n", kept.size()};
  if (job.list == nullptr && kept.empty())
    return {"", 0};
  return {outputFormatEntry(job.format).layOut(madeTable(pending, kept, job)), kept.size()};
}

std::optional<std::string> printedList(const DataDirectory& directory, std::string_view name,
                                       OutputFormat format) {
  const PrintedListEntry* list = findPrintedList(name);
  if (list == nullptr)
    return std::nullopt;
  PrintJob job;
  job.list = list;
  job.format = format;
  return runPrintJob(directory, job).output;
}

std::optional<std::string> printedSearch(const DataDirectory& directory, std::string_view query,
                                         OutputFormat format) {
  PrintJob job;
  job.search.text = std::string(query);
  job.format = format;
  PrintedJob printed = runPrintJob(directory, job);
  if (printed.rows == 0)
    return std::nullopt;
  return std::move(printed.output);
}

}  // namespace qv
