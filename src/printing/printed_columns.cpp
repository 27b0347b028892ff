// The table of the machine formats' columns and their types.
#include "printing/printed_columns.h"

#include <algorithm>
#include <iterator>

#include "data/award_kinds.h"

namespace qv {

namespace {
using enum ColumnType;

// The names every list shares where it holds such a value, in the order the README names
// them.
constexpr PrintedColumn kSharedColumns[] = {
    {"year", Number},
    {"league", Text},
    {"player_id", Text},
    {"first_name", Text},
    {"last_name", Text},
    {"team", Text},
    {"award", Text},
    {"figure", Number},
    {"position", Text},
    {"note", Text},
    {"winner", Text},
    {"winner_league", Text},
    {"loser", Text},
    {"loser_league", Text},
    {"wins", Number},
    {"losses", Number},
    {"ties", Number},
    {"category", Text},
    {"rank", Number},
    {"opponent", Text},
    {"team_city", Text},
    {"opponent_city", Text},
    {"score", Text},
    {"first_year", Number},
    {"last_year", Number},
    {"city", Text},
    {"team_id", Text},
    {"franchise_id", Text},
    {"franchise", Text},
    // The standings, the triple crowns and the players' cards.
    {"place", Number},
    {"games_behind", Number},
    {"pennant", Truth},
    {"crown", Text},
    {"line", Text},
    {"led", Text},
    {"birth_year", Number},
    {"birth_place", Text},
    {"death_year", Number},
    {"death_place", Text},
    {"bats", Text},
    {"throws", Text},
};

const PrintedColumn* sharedColumn(std::string_view name) {
  const auto found = std::find_if(std::begin(kSharedColumns), std::end(kSharedColumns),
                                  [&](const PrintedColumn& column) { return column.name == name; });
  return found == std::end(kSharedColumns) ? nullptr : found;
}

std::vector<PrintedColumn> makeColumns() {
  std::vector<PrintedColumn> columns(std::begin(kSharedColumns), std::end(kSharedColumns));
  for (const AwardKind& kind : awardKinds()) {
    if (!kind.figure.empty() && std::none_of(columns.begin(), columns.end(),
                                             [&](const auto& c) { return c.name == kind.figure; }))
      columns.push_back({kind.figure, Number});
  }
  return columns;
}
}  // namespace

std::span<const PrintedColumn> printedColumns() {
  static const std::vector<PrintedColumn> columns = makeColumns();
  return columns;
}

ColumnType columnType(std::string_view column) {
  const PrintedColumn* shared = sharedColumn(column);
  return shared == nullptr ? Number : shared->type;
}

std::vector<std::string_view> textFigureColumns() {
  std::vector<std::string_view> columns;
  for (const AwardKind& kind : awardKinds()) {
    if (!kind.figure.empty() && columnType(kind.figure) == Text &&
        std::find(columns.begin(), columns.end(), kind.figure) == columns.end())
      columns.push_back(kind.figure);
  }
  return columns;
}

}  // namespace qv
