// How the lists and the search print.
#pragma once

namespace qv {

// Aligned plain text, or tab-separated values with one header row.
enum class OutputFormat { Text, Tsv };

}  // namespace qv
