// The fields of one line of the generated tab-separated files (the honours file, the cards).
#pragma once

#include <string_view>
#include <vector>

namespace qv {

// The fields of `line`, split at its tabs: n tabs give n + 1 fields, empty ones kept.
std::vector<std::string_view> tabFields(std::string_view line);

}  // namespace qv
