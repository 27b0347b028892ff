// Laying out a printed table as text: the fields at their screen columns.
#include "printing/text_layout.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "data/fixed_text.h"
#include "screen/cp437.h"

namespace qv {

namespace {
// Puts `text` from screen column `column` of `line`. A text that ran past the column (an
// item longer than its room) is kept apart from the next by one blank, where the screen
// would push the rest of the row onto the next one.
void placeAt(std::string& line, int column, std::string_view text) {
  const auto at = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (line.size() < at)
    line.resize(at, ' ');
  else if (line.size() > at)
    line += ' ';
  line += text;
}

void placeLine(std::string& line, const RowFields& fields) {
  for (const RowField& field : fields) placeAt(line, field.column, field.text);
}

void placeLine(std::string& line, std::span<const PlacedText> texts) {
  for (const PlacedText& placed : texts) placeAt(line, placed.column, placed.text);
}

std::size_t leadingBlanks(std::string_view line) {
  const auto first = std::find_if_not(line.begin(), line.end(), isFieldBlank);
  return static_cast<std::size_t>(first - line.begin());
}

// The lines of heads, rows and notes, placed one after another in one text, each without its
// trailing blanks; a group's heading stands apart, after a blank line.
class PlacedLines {
 public:
  // Adds the line that `place` puts down.
  template <typename Place>
  void add(Place&& place, bool heading = false) {
    line_.clear();
    place(line_);
    const std::string_view placed = withoutTrailingBlanks(line_);
    lines_.push_back({text_.size(), placed.size(), heading});
    text_ += placed;
  }
  void addBlank() {
    add([](std::string&) {});
  }
  bool empty() const { return lines_.empty(); }

  // Every line in UTF-8, the left margin the screen's lines share taken off them, the
  // headings (UTF-8 already) at the margin.
  std::string laidOut(std::string out) const {
    std::size_t margin = std::string::npos;
    for (const Line& line : lines_) {
      if (line.length > 0 && !line.heading)
        margin = std::min(margin, leadingBlanks(textOf(line)));
    }
    out.reserve(out.size() + text_.size() + lines_.size());
    for (const Line& line : lines_) {
      const std::string_view text = textOf(line);
      if (line.heading)
        out += text;
      else
        appendCp437AsUtf8(out, text.substr(std::min(margin, text.size())));
      out += '\n';
    }
    return out;
  }

 private:
  struct Line {
    std::size_t from, length;
    bool heading;
  };
  std::string_view textOf(const Line& line) const {
    return std::string_view(text_).substr(line.from, line.length);
  }

  std::string text_;  // code page 437, but for the headings
  std::vector<Line> lines_;
  std::string line_;  // the line being placed
};
}  // namespace

std::string textLayout(const PrintedTable& table) {
  PlacedLines lines;
  if (!table.heads.empty())
    lines.add([&](std::string& line) { placeLine(line, table.heads); });
  for (const RowFields& textLine : table.textLines)
    lines.add([&](std::string& line) { placeLine(line, textLine); });
  if (table.textLines.empty()) {  // the text shows the lines instead of the rows
    // A heading begins a group where it differs from the heading before it.
    std::string_view heading;
    for (const PrintedRow& row : table.rows) {
      if (!row.heading.empty() && row.heading != heading) {
        if (!lines.empty())
          lines.addBlank();
        lines.add([&](std::string& line) { line += row.heading; }, true);
        heading = row.heading;
      }
      lines.add([&](std::string& line) { placeLine(line, row.shown); });
    }
  }
  if (!table.notes.empty())
    lines.addBlank();
  for (const PlacedText& note : table.notes)
    lines.add([&](std::string& line) { placeLine(line, std::span(&note, 1)); });
  std::string text;
  if (!table.title.empty())
    text += table.title + "\n";
  return lines.laidOut(std::move(text));
}

std::vector<std::string> wrappedWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0)
      cut = std::min(text.find(' '), text.size());
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(std::min(cut + 1, text.size()));
  }
  return lines;
}

}  // namespace qv
