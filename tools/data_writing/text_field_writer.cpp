// Quoting fields where the reader's rules need it, and writing text files in CR LF lines.
#include "data_writing/text_field_writer.h"

#include <fstream>

#include "data/text_field_reader.h"
#include "data_writing/data_writing_error.h"

namespace qv {

namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// An unquoted field ends at a comma or CR, drops LFs and NULs and loses its leading blanks
// and TABs, its trailing blanks, and everything but the quoted part when it begins with a
// quote.
bool needsQuotes(std::string_view value) {
  if (value.empty())
    return false;
  return value.find_first_of(",\r\n") != std::string_view::npos || isBlank(value.front()) ||
         value.back() == ' ' || value.front() == '"';
}
}  // namespace

std::string textField(std::string_view value) {
  const std::string shown(value);
  if (value.find('\0') != std::string_view::npos ||
      value.find(static_cast<char>(kEndOfFileMark)) != std::string_view::npos)
    throw DataWritingError("a text field cannot hold a NUL or byte 26: " + shown);
  if (!needsQuotes(value))
    return shown;
  if (value.find('"') != std::string_view::npos)
    throw DataWritingError("a quoted text field cannot hold a quote: " + shown);
  return "\"" + shown + "\"";
}

std::string textLine(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      line += ',';
    line += textField(values[i]);
  }
  return line + "\r\n";
}

void writeTextFile(const std::filesystem::path& path,
                   const std::vector<std::vector<std::string>>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& values : lines) out << textLine(values);
  out.close();
  if (!out)
    throw DataWritingError(path.filename().string() + ": cannot be written");
}

}  // namespace qv
