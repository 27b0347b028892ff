// The 30 built-in menu records and their loading into the menu table.
#include "menus/built_in_menu.h"

#include <array>

#include "session/session.h"

namespace qv {

namespace {
struct BuiltInMenuRecord {
  int row;
  int column;
  const char* label;
};

constexpr int kEndMarkerRow = 99;

// The 29 items in table order, then the end marker that stops the loading.
constexpr std::array<BuiltInMenuRecord, 30> kBuiltInMenuRecords = {{
    {7, 27, " 1. World Series Results  "},  {9, 27, " 2. World Series MVP's    "},
    {11, 27, " 3. Major League Leaders  "}, {13, 27, " 4. Perfect Games Pitched "},
    {15, 27, " 5. Hall of Fame Members  "}, {17, 27, " 6. Amer/Nat Player Stats "},
    {19, 27, " 7. Search for a Player   "}, {21, 27, " 8. Quit Program          "},
    {7, 14, " A. Most Valuable Player  "},  {9, 14, " B. Rookie of the Year    "},
    {11, 14, " C. Cy Young Award        "}, {13, 14, " D. Batting Champions     "},
    {15, 14, " E. RBI Leaders           "}, {17, 14, " F. H.R. Leaders          "},
    {19, 14, " G. ERA Leaders           "}, {7, 41, " H. Most Valuable Player  "},
    {9, 41, " J. Rookie of the Year    "},  {11, 41, " K. Cy Young Award        "},
    {13, 41, " L. Batting Champions     "}, {15, 41, " M. RBI Leaders           "},
    {17, 41, " N. H.R. Leaders          "}, {19, 41, " P. ERA Leaders           "},
    {21, 41, " R. Return to Main Menu   "}, {7, 27, " 1. All Time Leaders      "},
    {9, 27, " 2. Most H.R.'s Career    "},  {11, 27, " 3. Most RBI's per Year   "},
    {13, 27, " 4. Most H.R.'s per Year  "}, {15, 27, " 5. High Bat Ave per Year "},
    {17, 27, " 6. Return to Main Menu   "}, {kEndMarkerRow, 99, "end"},
}};

// The loading stops on the marker's row alone; it must be the last record and fit the table.
static_assert(kBuiltInMenuRecords.back().row == kEndMarkerRow);
static_assert(kBuiltInMenuRecords.size() < std::tuple_size_v<decltype(MenuTable::items)>);

void copyRecord(const BuiltInMenuRecord& record, MenuItem& item) {
  item.row = record.row;
  item.column = record.column;
  assignFixed(item.label, record.label);
}
}  // namespace

void loadMenuTable(Session& session) {
  auto& items = session.menu.items;
  std::size_t position = 1;
  copyRecord(kBuiltInMenuRecords[0], items[position]);
  while (items[position].row != kEndMarkerRow) {
    ++position;
    copyRecord(kBuiltInMenuRecords[position - 1], items[position]);
  }
  session.state.rememberedItem = 1;
}

}  // namespace qv
