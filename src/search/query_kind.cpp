// The query classification by unsigned byte order.
#include "search/query_kind.h"

#include <algorithm>

namespace qv {

namespace {
// Text order by unsigned 8-bit codes; a prefix comes before the longer text.
bool bytesBefore(std::string_view left, std::string_view right) {
  return std::lexicographical_compare(
      left.begin(), left.end(), right.begin(), right.end(),
      [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}
}  // namespace

QueryKind classifyQuery(std::string_view query) {
  const bool belowZero = bytesBefore(query, "0");
  const bool aboveNine = bytesBefore("9", query);
  return belowZero || aboveNine ? QueryKind::Name : QueryKind::Year;
}

}  // namespace qv
