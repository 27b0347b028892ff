// Printing AwardList rows on the list screens: the rows past the table, the fields.
#pragma once

#include "data/award_file.h"
#include "screen/text_console.h"

namespace qv {

// The row of entry `index`; past the last row of the table a blank row, printed as blank
// cells like every row no load has filled.
inline const AwardRow& awardRowOrBlank(const AwardList& list, int index) {
  static const AwardRow kBlankRow{};
  if (index < 1 || index > kAwardListCapacity)
    return kBlankRow;
  return list.rows[index];
}

// A field at its full width, blanks and zero bytes included, from `column`.
template <std::size_t N>
void writeFieldAt(TextConsole& console, int column, const FixedText<N>& field) {
  console.tabTo(column);
  console.writeText(fixedView(field));
}

}  // namespace qv
