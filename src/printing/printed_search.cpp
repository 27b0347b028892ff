// The search printed: the index scan's own matching and order, the result lines' fields.
#include "printing/printed_search.h"

#include <memory>

#include "data/award_file.h"
#include "data/data_files.h"
#include "data/name_year_index.h"
#include "printing/file_naming.h"
#include "printing/printed_table.h"
#include "screen/cp437.h"
#include "search/index_scan.h"
#include "search/query_kind.h"
#include "search/results_screen.h"

namespace qv {

namespace {
// The query in code page 437, as its keys reach the search prompt from a UTF-8 terminal; a
// character the code page lacks matches nothing. A query that is no UTF-8 stays as it is.
std::string queryAsTyped(std::string_view query) {
  const std::optional<std::u32string> characters = utf8Decoded(query);
  if (!characters)
    return std::string(query);
  std::string codes;
  for (const char32_t c : *characters) codes += static_cast<char>(cp437CodeOf(c));
  return codes;
}
}  // namespace

std::optional<std::string> printedSearch(const DataDirectory& directory, std::string_view query,
                                         OutputFormat format) {
  const auto index = std::make_unique<NameYearIndex>();
  readNamingFile(directory, data_file::kNameYearIndex.opened,
                 [&] { loadNameYearIndex(directory, *index); });
  const std::string typed = queryAsTyped(query);
  const QueryKind kind = classifyQuery(typed);
  const std::string capitals = upperCased(typed);

  PrintedTable table;
  table.heads.assign(kSearchColumnHeads.begin(), kSearchColumnHeads.end());
  table.columnNames = namesOf(resultLineFields(AwardRecord{}));
  readNamingFile(directory, data_file::kMasterAwards.opened, [&] {
    AwardFile master =
        openAwardFile(directory, data_file::kMasterAwards.opened, AwardFileAccess::ReadOnly);
    checkRecordCount(master);
    for (int entry = nextMatch(*index, capitals, kind, 0); entry != 0;
         entry = nextMatch(*index, capitals, kind, entry))
      table.rows.push_back(resultLineFields(readAwardRecord(master, entry)));
    closeAwardFile(master);
  });
  if (table.rows.empty())
    return std::nullopt;
  return formatTable(table, format);
}

}  // namespace qv
