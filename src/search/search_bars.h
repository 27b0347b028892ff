// The rows the search screens share: the title bar and the blinking status line.
#pragma once

#include <string_view>

#include "screen/text_console.h"

namespace qv {

// The text's first characters that fit on one row from `column` to column 80.
std::string_view cutAtRowEnd(std::string_view text, int column);

// Row 1 in bright white on red with the search title, both written as lines.
void writeSearchTitleBar(TextConsole& console);

// Row 25, blinking red on white from column 23: the progress text and the query, cut at
// column 80 so that the row never wraps.
void writeSearchStatusLine(TextConsole& console, std::string_view query);

}  // namespace qv
