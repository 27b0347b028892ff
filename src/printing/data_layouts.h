// A printed table as data, for programs: its values under named columns, as tab-separated
// values, comma-separated values (RFC 4180) or one JSON array of objects.
#pragma once

#include <string>
#include <string_view>

#include "printing/printed_table.h"

namespace qv {

// Values in UTF-8 hold no tab or line end: the honours file has none, and code page 437
// shows the control bytes of the data files as pictures. Every line ends in LF; in CSV in
// CR LF, as RFC 4180 has it.
std::string tsvLayout(const PrintedTable& table);
std::string csvLayout(const PrintedTable& table);

// The values of a column of numbers (printed_columns.h) as numbers, "0.406" for ".406"; null
// where a value is empty.
std::string jsonLayout(const PrintedTable& table);

// A value as a JSON number ("0.406" for ".406"), or empty when it is no plain number.
std::string jsonNumber(std::string_view value);

// Appends `text` as a JSON string, escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends a value of `column` as JSON prints it: null where it is empty, a truth value or a
// number where the column holds them, else a string.
void appendJsonValue(std::string& out, std::string_view column, std::string_view value);

}  // namespace qv
