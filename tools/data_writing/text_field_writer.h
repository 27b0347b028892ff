// Writing sequential text data files in the field syntax that TextFieldReader reads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The value as one field that reads back as exactly the value: unquoted where it can be,
// in double quotes where it holds a comma or a line end, begins or ends with a blank or
// TAB, or begins with a quote. A value no field can carry (a quote where quotes are needed,
// a NUL or a byte 26) is a DataWritingError.
std::string textField(std::string_view value);

// One line of the file: the fields separated by commas, then CR LF.
std::string textLine(const std::vector<std::string>& values);

// Writes one line per group of fields; an existing file is replaced.
void writeTextFile(const std::filesystem::path& path,
                   const std::vector<std::vector<std::string>>& lines);

}  // namespace qv
