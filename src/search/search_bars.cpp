// The search title bar and status line.
#include "search/search_bars.h"

#include <string>

namespace qv {

namespace {
constexpr const char* kSearchTitle = "* * * S E A R C H   F O R   A   P L A Y E R * * *";
constexpr int kTitleColumn = 14;
constexpr int kStatusColumn = 23;
}  // namespace

std::string_view cutAtRowEnd(std::string_view text, int column) {
  return text.substr(0, static_cast<std::size_t>(kScreenColumns - column + 1));
}

void writeSearchTitleBar(TextConsole& console) {
  console.setColors(ColourRole::kTitleBar);
  console.moveCursor(1, 1);
  console.writeLine(std::string(kScreenColumns, ' '));
  console.moveCursor(1, kTitleColumn);
  console.writeLine(kSearchTitle);
}

void writeSearchStatusLine(TextConsole& console, std::string_view query) {
  const std::string status = "Searching data file for..... " + std::string(query);
  console.setColors(ColourRole::kSearchStatus);
  console.moveCursor(kScreenRows, kStatusColumn);
  console.writeText(cutAtRowEnd(status, kStatusColumn));
}

}  // namespace qv
