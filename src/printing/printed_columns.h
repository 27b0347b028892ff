// The columns of the machine formats, one table: every name a column is printed under, with
// the one type its values have in every list and search, a number, a text or a truth value
// (or, in any, nothing: null in JSON). The layouts, the lists and the tests read it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace qv {

// Truth: "true" or "false", JSON's truth values.
enum class ColumnType { Number, Text, Truth };

struct PrintedColumn {
  std::string_view name;
  ColumnType type;
};

// Every column: the shared ones, then the figure columns of the award kinds that they do not
// name (a leader category's "home_runs"), numbers all.
std::span<const PrintedColumn> printedColumns();

// The type of `column`; a name the table lacks is a number's.
ColumnType columnType(std::string_view column);

// The figure columns of the award kinds whose figures are texts ("position"), each once, in
// the kinds' order: where the search prints those figures, its "figure" holding numbers.
std::vector<std::string_view> textFigureColumns();

}  // namespace qv
