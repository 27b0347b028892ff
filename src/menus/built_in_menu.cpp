// The table of the 29 menu items, and its loading into the session's menu table.
#include "menus/built_in_menu.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {
constexpr Remembered kKeep{Remembered::Rule::Unchanged};
constexpr Remembered kUnderBar{Remembered::Rule::ItemUnderBar};
constexpr Remembered remember(int item) {
  return {Remembered::Rule::GivenItem, item};
}

constexpr MenuLevel kMain = MenuLevel::Main;
constexpr MenuLevel kLeague = MenuLevel::League;
constexpr MenuLevel kLeaders = MenuLevel::Leaders;
using enum MenuAction;
using enum CatalogueList;

// Enter remembers the item itself, but for the menu switches, which remember the first item
// of the menu opened or the Main item that leads back to the menu left, and for Quit. The
// hot keys of the League lists remember the item under the bar, not the item of the key.
// I, O and Q are no keys of the League menu: its second column runs H, J, K, L, M, N, P.
constexpr std::array<BuiltInMenuItem, 29> kItems{{
    // number, menu, row, column, label, action or list; remembered on Enter, on the hot key
    {1, kMain, 7, 27, " 1. World Series Results  ", WorldSeriesResults, kUnderBar, kKeep},
    {2, kMain, 9, 27, " 2. World Series MVP's    ", WorldSeriesMvps, kUnderBar, kKeep},
    {3, kMain, 11, 27, " 3. Major League Leaders  ", OpenLeaders, remember(24), remember(24)},
    {4, kMain, 13, 27, " 4. Perfect Games Pitched ", PerfectGames, kUnderBar, kKeep},
    {5, kMain, 15, 27, " 5. Hall of Fame Members  ", HallOfFame, kUnderBar, kKeep},
    {6, kMain, 17, 27, " 6. Amer/Nat Player Stats ", OpenLeague, remember(9), remember(9)},
    {7, kMain, 19, 27, " 7. Search for a Player   ", PlayerSearch, kUnderBar, kKeep},
    {8, kMain, 21, 27, " 8. Quit Program          ", Quit, kKeep, kKeep},
    {9, kLeague, 7, 14, " A. Most Valuable Player  ", NationalMvp, kUnderBar, kUnderBar},
    {10, kLeague, 9, 14, " B. Rookie of the Year    ", NationalRookie, kUnderBar, kUnderBar},
    {11, kLeague, 11, 14, " C. Cy Young Award        ", NationalCyYoung, kUnderBar, kUnderBar},
    {12, kLeague, 13, 14, " D. Batting Champions     ", NationalBatting, kUnderBar, kUnderBar},
    {13, kLeague, 15, 14, " E. RBI Leaders           ", NationalRbi, kUnderBar, kUnderBar},
    {14, kLeague, 17, 14, " F. H.R. Leaders          ", NationalHomeRuns, kUnderBar, kUnderBar},
    {15, kLeague, 19, 14, " G. ERA Leaders           ", NationalEra, kUnderBar, kUnderBar},
    {16, kLeague, 7, 41, " H. Most Valuable Player  ", AmericanMvp, kUnderBar, kUnderBar},
    {17, kLeague, 9, 41, " J. Rookie of the Year    ", AmericanRookie, kUnderBar, kUnderBar},
    {18, kLeague, 11, 41, " K. Cy Young Award        ", AmericanCyYoung, kUnderBar, kUnderBar},
    {19, kLeague, 13, 41, " L. Batting Champions     ", AmericanBatting, kUnderBar, kUnderBar},
    {20, kLeague, 15, 41, " M. RBI Leaders           ", AmericanRbi, kUnderBar, kUnderBar},
    {21, kLeague, 17, 41, " N. H.R. Leaders          ", AmericanHomeRuns, kUnderBar, kUnderBar},
    {22, kLeague, 19, 41, " P. ERA Leaders           ", AmericanEra, kUnderBar, kUnderBar},
    {23, kLeague, 21, 41, " R. Return to Main Menu   ", OpenMain, remember(6), remember(1)},
    {24, kLeaders, 7, 27, " 1. All Time Leaders      ", AllTimeLeaders, kUnderBar, kKeep},
    {25, kLeaders, 9, 27, " 2. Most H.R.'s Career    ", CareerHomeRuns, kUnderBar, kKeep},
    {26, kLeaders, 11, 27, " 3. Most RBI's per Year   ", MostRbiPerYear, kUnderBar, kKeep},
    {27, kLeaders, 13, 27, " 4. Most H.R.'s per Year  ", MostHomeRunsPerYear, kUnderBar, kKeep},
    {28, kLeaders, 15, 27, " 5. High Bat Ave per Year ", HighestAveragePerYear, kUnderBar, kKeep},
    {29, kLeaders, 17, 27, " 6. Return to Main Menu   ", OpenMain, remember(3), remember(1)},
}};

constexpr int kItemCount = static_cast<int>(kItems.size());

constexpr std::array<MenuCaption, 4> kCaptions{{
    {kMain, 32, "M A I N   M E N U"},
    {kLeague, 19, "NATIONAL LEAGUE"},
    {kLeague, 47, "AMERICAN LEAGUE"},
    {kLeaders, 27, "L E A G U E   L E A D E R S"},
}};

constexpr ItemRange rangeOf(MenuLevel level) {
  ItemRange range{0, 0};
  for (const BuiltInMenuItem& item : kItems) {
    if (item.level != level)
      continue;
    if (range.first == 0)
      range.first = item.number;
    range.last = item.number;
  }
  return range;
}

// Numbered in order, labels of full width with their key part, each menu's items together
// and its hot keys different: what the drawing, the ranges and the key loops rely on.
constexpr bool wellFormed() {
  for (int k = 0; k < kItemCount; ++k) {
    const BuiltInMenuItem& item = kItems[k];
    if (item.number != k + 1 || item.label.size() != kMenuLabelWidth || item.label[0] != ' ' ||
        item.label[2] != '.')
      return false;
    const ItemRange range = rangeOf(item.level);
    if (item.number < range.first || item.number > range.last)
      return false;
    for (int other = range.first; other < item.number; ++other) {
      if (kItems[other - 1].level != item.level || hotKeyOf(kItems[other - 1]) == hotKeyOf(item))
        return false;
    }
  }
  return true;
}
static_assert(wellFormed());

struct BuiltInMenuRecord {
  int row;
  int column;
  std::string_view label;
};

constexpr int kEndMarkerRow = 99;

// The records the table is loaded from: the items in table order, then the end marker that
// stops the loading.
constexpr std::array<BuiltInMenuRecord, kItems.size() + 1> kBuiltInMenuRecords = [] {
  std::array<BuiltInMenuRecord, kItems.size() + 1> records{};
  for (std::size_t k = 0; k < kItems.size(); ++k) {
    records[k] = {kItems[k].row, kItems[k].column, kItems[k].label};
  }
  records.back() = {kEndMarkerRow, 99, "end"};
  return records;
}();

// The loading stops on the marker's row alone; it must be the last record and fit the table.
static_assert(kBuiltInMenuRecords.back().row == kEndMarkerRow);
static_assert(kBuiltInMenuRecords.size() < std::tuple_size_v<decltype(MenuTable::items)>);

void copyRecord(const BuiltInMenuRecord& record, MenuItem& item) {
  item.row = record.row;
  item.column = record.column;
  assignFixed(item.label, record.label);
}
}  // namespace

std::span<const BuiltInMenuItem> builtInMenuItems() {
  return kItems;
}

bool isMenuItem(int number) {
  return number >= 1 && number <= kItemCount;
}

const BuiltInMenuItem& builtInMenuItem(int number) {
  return kItems[static_cast<std::size_t>(number - 1)];
}

ItemRange itemRangeOf(MenuLevel level) {
  return rangeOf(level);
}

std::span<const MenuCaption> menuCaptions() {
  return kCaptions;
}

std::string_view columnCaptionOf(const BuiltInMenuItem& item) {
  const auto ofLevel = [&item](const MenuCaption& caption) { return caption.level == item.level; };
  if (std::count_if(kCaptions.begin(), kCaptions.end(), ofLevel) < 2)
    return {};
  // A column's caption stands within the columns of its items' labels.
  for (const MenuCaption& caption : kCaptions) {
    if (ofLevel(caption) && caption.column >= item.column &&
        caption.column < item.column + kMenuLabelWidth)
      return caption.text;
  }
  return {};
}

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
