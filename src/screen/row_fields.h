// The rows of the list screens as data: each field's text and the column it begins at, so
// that a row can be drawn on the screen and printed as text or tab-separated values alike.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_console.h"

namespace qv {

// A text placed at a screen column of its row: a column head, or a footnote.
struct PlacedText {
  int column;  // from 1
  std::string_view text;
};

// One field of a table row as its screen shows it.
struct RowField {
  std::string_view name;  // the field's column name where a table is printed: "year"
  int column;             // the screen column it begins at, from 1
  std::string text;       // code page 437, at its full width, blanks and zero bytes included
};

using RowFields = std::vector<RowField>;

// Writes each field from its column on the cursor's row, reached with tabTo.
void writeRowFields(TextConsole& console, const RowFields& fields);

// Writes each text from its column on the cursor's row, reached with tabTo.
void writePlacedTexts(TextConsole& console, std::span<const PlacedText> texts);

}  // namespace qv
