// The layout the list screens share: the scrolling area their entries fill, the entries
// that make a full page, and the rule characters drawn under their column heads.
#pragma once

namespace qv {

// Rows 5 to 24: below the title bar, the column heads on row 3 and the rule on row 4, and
// above the status row.
constexpr int kListTopRow = 5;
constexpr int kListBottomRow = 24;

// A full page of the award lists, the World Series results and the search results.
constexpr int kEntriesPerPage = 18;
// A full page of the all-time leaders text.
constexpr int kLeaderLinesPerPage = 13;

// Code page 437 rules: the single line (─) under the heads of the World Series results,
// the perfect games and the search results; the double line (═) under the award lists'
// heads, which the frames are drawn with too.
constexpr char kSingleRule = static_cast<char>(196);
constexpr char kDoubleRule = static_cast<char>(205);

}  // namespace qv
