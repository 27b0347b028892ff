// The player search printed: the result lines for one query, without the pauses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "printing/output_format.h"

namespace qv {

// The result lines the search shows for `query` (UTF-8, as typed), under the column heads,
// in `format`; nothing when no award matches. A data fault is a DataFileFailure naming the
// file.
std::optional<std::string> printedSearch(const DataDirectory& directory, std::string_view query,
                                         OutputFormat format);

}  // namespace qv
