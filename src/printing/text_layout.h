// A printed table as aligned plain text, as the screen shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "printing/printed_table.h"

namespace qv {

// The title, the heads, the rows (or the text lines in their place) and the notes, each
// field at its screen column, without the left margin they share; in UTF-8, every byte of
// the data files shown as the glyph that code page 437 shows for it.
std::string textLayout(const PrintedTable& table);

// `text` in lines of at most `width` characters, broken at blanks (a word longer than that
// alone on its line).
std::vector<std::string> wrappedWords(std::string_view text, std::size_t width);

}  // namespace qv
