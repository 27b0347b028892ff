// Whether a query is read as a year or as the beginning of a last name.
#pragma once

#include <string_view>

#include "session/search_state.h"

namespace qv {

// Year when the query, compared byte by byte as unsigned codes, is neither smaller than
// "0" nor greater than "9": a first digit 0 to 8, or exactly "9". Everything else is Name.
QueryKind classifyQuery(std::string_view query);

}  // namespace qv
