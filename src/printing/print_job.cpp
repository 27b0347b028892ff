// Running a printing command: read what it needs, narrow the rows, lay them out.
#include "printing/print_job.h"

#include "printing/printed_lists.h"

namespace qv {

bool needsHonours(const PrintJob& job) {
  if (job.list == nullptr || job.format != OutputFormat::Text || !job.filters.team.empty())
    return true;
  // The leaders' rows, which a count counts, are the honours file's; their text is not.
  return comesFromHonours(*job.list) ||
         (job.count && job.list->source == ListSource::AllTimeLeaders);
}

PrintedJob runPrintJob(const DataDirectory& directory, const PrintJob& job) {
  const Honours honours = needsHonours(job) ? readHonours(directory) : Honours{};
  PrintedTable table = job.list != nullptr ? listTable(directory, *job.list, honours)
                                           : searchTable(directory, job.search, honours);
  keepFiltered(table, job.filters, honours);
  const std::size_t rows = table.rows.size();
  if (job.count)
    return {std::to_string(rows) + "\n", rows};
  if (job.list == nullptr && rows == 0)
    return {"", 0};
  const bool byPlayer = job.list == nullptr && !job.search.all && !isYearQuery(job.search.text);
  if (byPlayer && job.format == OutputFormat::Text)
    groupByPlayer(table);
  return {formatTable(table, job.format), rows};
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
