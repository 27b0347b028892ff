// The printing commands: the printed lists and search, their refusals and data faults, and
// one rule for their statuses: 0 when rows were printed or counted, 1 when none matched (a
// count prints 0, as grep -c does), 2 for a usage error.
#include "shell/print_command.h"

#include <exception>
#include <optional>

#include "data/data_file_failure.h"
#include "printing/closest_names.h"
#include "printing/print_job.h"
#include "printing/printed_list_table.h"
#include "shell/failure_message.h"

namespace qv {

namespace {
PrintOutcome printed(std::string output) {
  return {std::move(output), "", kExitQuit};
}

PrintOutcome refused(std::string complaint, int exitStatus) {
  return {"", std::move(complaint), exitStatus};
}

std::string inQuotes(std::string_view text) {
  return "'" + escapedForMessage(text) + "'";
}

std::string unknownListComplaint(const std::string& name) {
  return "no list named " + inQuotes(name) + closestPhrase(closestListNames(name)) +
         " (--list alone prints every name)";
}

std::string unknownTeamComplaint(const UnknownTeam& team) {
  return "unknown team " + inQuotes(team.typed) + closestPhrase(team.closest) +
         " (--list teams prints every club)";
}

PrintJob jobOf(const CommandLine& line) {
  PrintJob job;
  job.search = {line.query, line.exact, line.all};
  job.filters = line.filters;
  job.count = line.count;
  job.format = line.format;
  return job;
}

// What a job printed, by the one rule of the statuses: its rows, or its empty answer with
// `nothing` on standard error and status 1; an unknown team a usage error.
PrintOutcome outcomeOf(PrintedJob job, const std::string& nothing) {
  if (job.unknownTeam)
    return refused(unknownTeamComplaint(*job.unknownTeam), kExitUsage);
  if (job.rows > 0)
    return printed(std::move(job.output));
  return {std::move(job.output), nothing, kExitFailure};
}

PrintOutcome printList(const CommandLine& line, const DataDirectory& directory) {
  PrintJob job = jobOf(line);
  job.list = findPrintedList(line.listName);
  if (job.list == nullptr)
    return refused(unknownListComplaint(line.listName), kExitUsage);
  if (const std::string filter = unappliedFilter(job.filters, filtersOf(*job.list));
      !filter.empty())
    return refused(filter + " does not apply to --list " + std::string(job.list->name) +
                       ", whose rows have no such field",
                   kExitUsage);
  return outcomeOf(runPrintJob(directory, job),
                   "no row of --list " + std::string(job.list->name) + " passes the filters");
}

// Why a search printed nothing: its name or year matched nothing (the players' names closest
// to a name beside it), or the filters left nothing of what it found.
std::string nothingFound(const CommandLine& line, const PrintedJob& found,
                         const DataDirectory& directory) {
  if (line.all)
    return "no award passes the filters";
  if (found.found > 0)
    return "no award of " + inQuotes(line.query) + " passes the filters";
  const SearchQuery query{line.query, line.exact, false};
  HonoursParts players;
  players.players = !isYearQuery(line.query);
  return "no award found for " + inQuotes(line.query) +
         closestPhrase(closestPlayerNames(readHonours(directory, players), query));
}

// The cards of the players named. None of that name: the closest names of the players the
// honours name; none whose seasons pass the filters: said so; a filter that no card's rows
// hold is refused as a list's is.
PrintOutcome playerCards(const CommandLine& line, const DataDirectory& directory) {
  PrintJob job = jobOf(line);
  job.player = line.player;
  if (const std::string filter = unappliedFilter(job.filters, cardFilters()); !filter.empty())
    return refused(filter + " does not apply to --player, whose rows have no such field",
                   kExitUsage);
  PrintedJob found = runPrintJob(directory, job);
  std::string nothing;
  if (found.rows == 0 && !found.unknownTeam && found.found > 0)
    nothing = "no season of a player named " + inQuotes(line.player) + " passes the filters";
  else if (found.rows == 0 && !found.unknownTeam) {
    HonoursParts players;
    players.players = true;
    nothing = "no player named " + inQuotes(line.player) +
              closestPhrase(
                  closestPlayerNames(readHonours(directory, players), {line.player, true, false}));
  }
  return outcomeOf(std::move(found), nothing);
}

PrintOutcome search(const CommandLine& line, const DataDirectory& directory) {
  PrintedJob found = runPrintJob(directory, jobOf(line));
  const std::string nothing =
      found.rows > 0 || found.unknownTeam ? "" : nothingFound(line, found, directory);
  return outcomeOf(std::move(found), nothing);
}
}  // namespace

PrintOutcome runPrintCommand(const CommandLine& line, const FoundDataDirectory& data) {
  const DataDirectory directory{data.directory};
  try {
    switch (line.action) {
      case CommandLine::Action::ListNames:
        return printed(printedListNames());
      case CommandLine::Action::PrintList:
        return printList(line, directory);
      case CommandLine::Action::Search:
        return search(line, directory);
      case CommandLine::Action::Player:
        return playerCards(line, directory);
      default:
        return refused("not a printing command", kExitSoftware);
    }
  } catch (const DataFileFailure& failure) {
    return refused(dataFailureMessage(failure, data), kExitFailure);
  } catch (const std::exception& error) {
    return refused(escapedForMessage(error.what()), kExitSoftware);
  }
}

}  // namespace qv
