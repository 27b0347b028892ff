// The lists printed whole: the names of all lists, and one list as text or tab-separated
// values, read as the screens read them but changing no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "printing/output_format.h"

namespace qv {

// Every list's name and title, one a line.
std::string printedListNames();

// The list of that name in `format`; nothing when no list has that name. A data fault is a
// DataFileFailure naming the file.
std::optional<std::string> printedList(const DataDirectory& directory, std::string_view name,
                                       OutputFormat format);

}  // namespace qv
