#include "data/tab_fields.h"

namespace qv {

std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t from = 0;;) {
    const std::size_t to = line.find('\t', from);
    fields.push_back(line.substr(from, to == std::string_view::npos ? to : to - from));
    if (to == std::string_view::npos)
      return fields;
    from = to + 1;
  }
}

}  // namespace qv
