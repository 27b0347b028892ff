// The program's table of columns, "NAME number", "NAME text" or "NAME truth" a line: what the
// checker of the machine formats (tests/printing/check_machine_formats.py) reads beside the printed
// tables.
#pragma once

#include <string>

#include "printing/printed_columns.h"

namespace qv::testing {

inline std::string columnTypes() {
  std::string types;
  for (const PrintedColumn& column : printedColumns())
    types += std::string(column.name) + (column.type == ColumnType::Number ? " number\n"
                                         : column.type == ColumnType::Text ? " text\n"
                                                                           : " truth\n");
  return types;
}

}  // namespace qv::testing
