// The printing commands: the printed lists and search, their refusals and data faults.
#include "shell/print_command.h"

#include <exception>
#include <optional>

#include "data/data_file_failure.h"
#include "printing/list_names.h"
#include "printing/printed_lists.h"
#include "printing/printed_search.h"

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

PrintOutcome printList(const CommandLine& line, const DataDirectory& directory) {
  std::optional<std::string> list = printedList(directory, line.listName, line.format);
  if (!list)
    return refused(unknownListComplaint(line.listName), kExitUsage);
  return printed(std::move(*list));
}

// As grep does: nothing on standard output, a word on standard error, status 1.
PrintOutcome search(const CommandLine& line, const DataDirectory& directory) {
  std::optional<std::string> lines = printedSearch(directory, line.query, line.format);
  if (!lines)
    return refused("no award found for '" + escapedForMessage(line.query) + "'", kExitFailure);
  return printed(std::move(*lines));
}
}  // namespace

PrintOutcome runPrintCommand(const CommandLine& line, const DataDirectory& directory) {
  try {
    switch (line.action) {
      case CommandLine::Action::ListNames:
        return printed(printedListNames());
      case CommandLine::Action::PrintList:
        return printList(line, directory);
      case CommandLine::Action::Search:
        return search(line, directory);
      default:
        return refused("not a printing command", kExitSoftware);
    }
  } catch (const DataFileFailure& failure) {
    return refused(escapedForMessage(failure.what()), kExitFailure);
  } catch (const std::exception& error) {
    return refused(escapedForMessage(error.what()), kExitSoftware);
  }
}

}  // namespace qv
