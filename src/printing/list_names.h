// The lists that can be printed, under short, stable names beside the menu items that show
// them on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/built_in_menu.h"

namespace qv {

struct PrintableList {
  std::string_view name;  // "al-mvp"
  ItemAction shows;       // what the menu item of the list starts
  std::string title;      // as the menu shows it: "Most Valuable Player, American League"
};

// Every list that can be printed, in the order of the menus.
std::vector<PrintableList> printableLists();

std::optional<PrintableList> findPrintableList(std::string_view name);

// The names nearest to `name`: those it begins, else those fewest edits away.
std::vector<std::string_view> closestListNames(std::string_view name);

}  // namespace qv
