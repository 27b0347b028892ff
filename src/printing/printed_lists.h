// The lists printed whole: the names of all lists, and one list's rows as a table, read as
// the screens read them but changing no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_directory.h"
#include "printing/honours.h"
#include "printing/output_format.h"
#include "printing/printed_list_table.h"
#include "printing/printed_table.h"

namespace qv {

// Every list's name and title, one a line.
std::string printedListNames();

// Whether the list's rows come from the honours file alone.
bool comesFromHonours(const PrintedListEntry& entry);

// The rows of the list; the ids, full names and full nicknames from `honours` (which may be
// empty where only the text is printed). A data fault is a DataFileFailure naming the file.
PrintedTable listTable(const DataDirectory& directory, const PrintedListEntry& entry,
                       const Honours& honours);

}  // namespace qv
