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
  keepNeededNotes(table);
  return table;
}

// The cards of the players the job names: found in the cards' index, each read alone, made
// whole with the honours file's parts they need, then counted or laid out. None found, or
// none whose seasons pass the filters: the format's empty answer.
PrintedJob cardsJob(const DataDirectory& directory, const PrintJob& job) {
  std::vector<PlayerCard> cards = cardsNamed(directory, job.player);
  const std::size_t found = cards.size();
  const Honours honours =
      cards.empty() ? Honours{} : readHonours(directory, cardHonoursParts(job.filters));
  TeamsNamed teams = cards.empty() ? TeamsNamed{} : clubsOfTeams(job.filters, honours);
  if (teams.unknown)
    return {"", 0, 0, std::move(teams.unknown)};
  const std::vector<PrintedCard> printed =
      cards.empty() ? std::vector<PrintedCard>{}
                    : printedCards(directory, std::move(cards), job.filters, teams.clubs, honours,
                                   outputFormatEntry(job.format).asData);
  if (job.count)
    return {std::to_string(printed.size()) + "\n", printed.size(), found, std::nullopt};
  return {cardsLayout(printed, job.format), printed.size(), found, std::nullopt};
}
}  // namespace

ListFilters cardFilters() {
  return {.year = true, .league = true, .team = true};
}

HonoursParts honoursPartsOf(const PrintJob& job) {
  const bool asData = outputFormatEntry(job.format).asData;
  const bool byTeam = !job.filters.teams.empty();
  HonoursParts parts;
  parts.nicknames = asData || byTeam;
  // The clubs, to find those the teams name and the spellings that stand for them.
  parts.clubs = parts.cities = byTeam;
  if (job.list == nullptr) {
    // The leaders the honours file keeps are found too; the ids and full names where the
    // rows show them or are grouped or matched by them.
    parts.allLeaders = true;
    // Awards asked for: of the leaders and honours the honours file keeps, their own alone.
    if (!job.filters.awards.empty()) {
      parts.allLeaders = false;
      for (const std::string_view code : job.filters.awards) {
        const AwardKind* kind = awardKindNamed(code);
        if (kind != nullptr && kind->category != nullptr && keptInHonoursFile(*kind))
          parts.leaders.push_back(kind->category);
        else if (kind != nullptr && keptInHonoursFile(*kind))
          parts.honours.push_back(kind);
      }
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
      parts.cities = parts.cities || asData;
      break;
    case ListSource::AllTimeLeaders:
      parts.careers = asData || job.count;
      parts.players = asData;
      break;
    case ListSource::PerfectGames:
      parts.players = asData;
      parts.perfectGames = parts.clubs = asData || byTeam;
      break;
    case ListSource::LeagueLeaders:
      parts.leaders = {list.category};
      parts.players = asData;
      break;
    case ListSource::PennantWinners:
      parts.pennants = true;
      break;
    case ListSource::Standings:
      // Of the seasons asked for alone: the file keeps a part for each.
      parts.standings = true;
      for (const YearSpan& span : job.filters.years)
        parts.standingSeasons.emplace_back(span.first, span.last);
      break;
    case ListSource::TripleCrowns:
      parts.tripleCrowns = true;
      parts.players = asData;
      break;
    case ListSource::HonourWinners:
      parts.honours = {awardKindNamed(list.award)};
      parts.players = asData;
      break;
    case ListSource::Clubs:
      parts.clubs = true;
      break;
  }
  return parts;
}

PrintedTable printedTable(const DataDirectory& directory, const PrintJob& job) {
  const Honours honours = readHonours(directory, honoursPartsOf(job));
  PendingTable pending = pendingRows(directory, job, honours);
  return madeTable(
      pending, rowsPassing(pending.facts, job.filters, clubsOfTeams(job.filters, honours).clubs),
      job);
}

PrintedJob runPrintJob(const DataDirectory& directory, const PrintJob& job) {
  if (!job.player.empty())
    return cardsJob(directory, job);
  // What the job needs, read once; the teams looked up; the facts of its rows, filtered;
  // then counted, or made and laid out.
  const HonoursParts parts = honoursPartsOf(job);
  const Honours honours = readHonours(directory, parts);
  TeamsNamed teams = clubsOfTeams(job.filters, honours);
  if (teams.unknown)
    return {"", 0, 0, std::move(teams.unknown)};
  PendingTable pending = pendingRows(directory, job, honours);
  const std::vector<std::size_t> kept = rowsPassing(pending.facts, job.filters, teams.clubs);
  const std::size_t found = pending.facts.size();
  if (job.count)
    return {std::to_string(kept.size()) + "\n", kept.size(), found, std::nullopt};
  const bool asData = outputFormatEntry(job.format).asData;
  // The text of a list that shows lines of its own in place of its rows prints them all.
  const std::size_t printed =
      !asData && !pending.table.textLines.empty() ? pending.table.textLines.size() : kept.size();
  if (printed == 0 && !asData)
    return {"", 0, found, std::nullopt};
  return {outputFormatEntry(job.format).layOut(madeTable(pending, kept, job)), printed, found,
          std::nullopt};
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
