// Loading a text data file group by group into the numbered rows of a fixed-size table.
#pragma once

#include <functional>
#include <string_view>

#include "data/data_directory.h"
#include "data/text_field_reader.h"

namespace qv {

// Calls `readGroup` with numbers 1, 2, ... until the file ends and returns how many groups
// it read. A group beyond `capacity` would land past the table: the file is damaged, a
// DataFileFailure.
int loadNumberedGroups(const DataDirectory& directory, std::string_view fileName, int capacity,
                       const std::function<void(TextFieldReader&, int number)>& readGroup);

}  // namespace qv
