// One printing command whole: a list or the search, narrowed by the filters, printed in a
// format or counted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "printing/output_format.h"
#include "printing/printed_list_table.h"
#include "printing/printed_search.h"
#include "printing/row_filters.h"

namespace qv {

struct PrintJob {
  const PrintedListEntry* list = nullptr;  // nullptr: the search
  SearchQuery search;
  RowFilters filters;
  bool count = false;  // the number of rows in place of the rows
  OutputFormat format = OutputFormat::Text;
};

struct PrintedJob {
  std::string output;
  std::size_t rows = 0;
};

// Whether the job reads the honours file: every machine format, the search, a club, the
// leaders counted, and the lists that only it holds. A list of the screens printed as text,
// or counted, needs only its own file.
bool needsHonours(const PrintJob& job);

// The output of the job. A data fault is a DataFileFailure naming the file.
PrintedJob runPrintJob(const DataDirectory& directory, const PrintJob& job);

// The list of that name in `format`, whole; nothing when no list has that name.
std::optional<std::string> printedList(const DataDirectory& directory, std::string_view name,
                                       OutputFormat format);

// The search for `query` in `format`; nothing when no award matches.
std::optional<std::string> printedSearch(const DataDirectory& directory, std::string_view query,
                                         OutputFormat format);

}  // namespace qv
