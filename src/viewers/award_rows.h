// The rows of AwardList as the list screens show them: the rows past the table, the fields.
#pragma once

#include <string>
#include <string_view>

#include "data/award_file.h"
#include "screen/row_fields.h"

namespace qv {

// The row of entry `index`; past the last row of the table a blank row, printed as blank
// cells like every row no load has filled.
inline const AwardRow& awardRowOrBlank(const AwardList& list, int index) {
  static const AwardRow kBlankRow{};
  if (index < 1 || index > kAwardListCapacity)
    return kBlankRow;
  return list.rows[index];
}

// A column of a row at its full width, blanks and zero bytes included, from `column`.
template <std::size_t N>
RowField fieldAt(std::string_view name, int column, const FixedText<N>& text) {
  return {name, column, std::string(fixedView(text))};
}

}  // namespace qv
