// The built-in menu: one table of the 29 items of the three menus, which the menu table is
// loaded from and which decides each item's menu, key, action and remembered item.
#pragma once

#include <span>
#include <string_view>

#include "session/session.h"
#include "viewers/viewers.h"

namespace qv {

// What choosing an item does, by Enter or by its hot key.
enum class MenuAction {
  WorldSeriesResults,
  AwardList,
  PerfectGames,
  PlayerSearch,
  AllTimeLeaders,
  OpenMain,
  OpenLeague,
  OpenLeaders,
  Quit,
};

// An item's action; an AwardList item names the list it shows.
struct ItemAction {
  constexpr ItemAction(MenuAction other) : kind(other) {}
  constexpr ItemAction(CatalogueList shown) : kind(MenuAction::AwardList), list(shown) {}

  MenuAction kind;
  CatalogueList list = CatalogueList::WorldSeriesMvps;  // for AwardList
};

// What a choice leaves in rememberedItem before its action runs.
struct Remembered {
  enum class Rule { Unchanged, ItemUnderBar, GivenItem };
  Rule rule = Rule::Unchanged;
  int item = 0;  // for GivenItem
};

struct BuiltInMenuItem {
  int number;  // its position in the menu table
  MenuLevel level;
  int row;
  int column;
  std::string_view label;  // " K. Caption" of kMenuLabelWidth characters; K is the hot key
  ItemAction action;
  Remembered onEnter;
  Remembered onHotKey;
};

// A label's key part, drawn in its own colour: a blank, the key character and a full stop.
constexpr int kMenuKeyPartLength = 3;

// The key that chooses the item on its menu, compared with the key in capitals.
constexpr char hotKeyOf(const BuiltInMenuItem& item) {
  return item.label[1];
}

// Items 1 to 29 in table order.
std::span<const BuiltInMenuItem> builtInMenuItems();
// The item of that number, 1 to 29.
const BuiltInMenuItem& builtInMenuItem(int number);
// Whether `number` is the number of an item.
bool isMenuItem(int number);

// The items of one menu, which stand together in the table.
struct ItemRange {
  int first;
  int last;
};
ItemRange itemRangeOf(MenuLevel level);

// A caption on row 5 of a menu: the menu's name, or on the League menu the league over
// each column of items.
struct MenuCaption {
  MenuLevel level;
  int column;
  std::string_view text;
};
std::span<const MenuCaption> menuCaptions();

// The caption over the item's column on a menu whose columns have captions of their own
// (the leagues of the League menu); empty on a menu with one caption, its name.
std::string_view columnCaptionOf(const BuiltInMenuItem& item);

// Fills the session's menu table from the built-in records, the items then the end
// marker, and sets rememberedItem to 1.
void loadMenuTable(Session& session);

}  // namespace qv
