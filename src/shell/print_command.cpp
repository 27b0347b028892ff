// The printing commands: the printed lists and search, their refusals and data faults.
#include "shell/print_command.h"

#include <exception>
#include <optional>

#include "data/data_file_failure.h"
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

std::string unknownListComplaint(const std::string& name) {
  std::string closest;
  for (const std::string_view candidate : closestListNames(name))
    closest += (closest.empty() ? "" : ", ") + std::string(candidate);
  return "no list named '" + escapedForMessage(name) + "'; the closest: " + closest +
         " (--list alone prints every name)";
}

PrintJob jobOf(const CommandLine& line) {
  PrintJob job;
  job.search = {line.query, line.exact, line.all};
  job.filters = line.filters;
  job.count = line.count;
  job.format = line.format;
  return job;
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
  return printed(runPrintJob(directory, job).output);
}

// The cards of the players named. As a search: none found prints nothing, says so on
// standard error, and ends with status 1, but a count is an answer, 0 among them; a filter
// that no card's rows hold is refused as a list's is.
PrintOutcome playerCards(const CommandLine& line, const DataDirectory& directory) {
  PrintJob job = jobOf(line);
  job.player = line.player;
  if (const std::string filter = unappliedFilter(job.filters, cardFilters()); !filter.empty())
    return refused(filter + " does not apply to --player, whose rows have no such field",
                   kExitUsage);
  PrintedJob found = runPrintJob(directory, job);
  if (found.rows > 0 || line.count)
    return printed(std::move(found.output));
  const std::string name = "'" + escapedForMessage(line.player) + "'";
  return refused(anyFilter(line.filters)
                     ? "no season of a player named " + name + " passes the filters"
                     : "no player named " + name,
                 kExitFailure);
}

// As grep does: a search that finds nothing prints nothing, says so on standard error, and
// ends with status 1. A count is an answer, 0 among them.
PrintOutcome search(const CommandLine& line, const DataDirectory& directory) {
  PrintedJob found = runPrintJob(directory, jobOf(line));
  if (found.rows > 0 || line.count)
    return printed(std::move(found.output));
  const std::string what = line.all ? "no award passes the filters"
                                    : "no award found for '" + escapedForMessage(line.query) + "'";
  return refused(what, kExitFailure);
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
