// Menus on a test session: a menu drawn as the shell draws it, the item under the bar read
// back off the grid, and a small data directory that every viewer can open.
#pragma once

#include <string>

#include "menus/built_in_menu.h"
#include "menus/menu_screen.h"
#include "screen/cell_grid.h"
#include "support/test_session.h"
#include "viewers/viewer_fixtures.h"

namespace qv::testing {

// The menu of `level` with the bar on `item`, drawn as a pass of the main loop draws it.
inline void showMenu(TestSession& t, MenuLevel level, int item) {
  loadMenuTable(t.session);
  SessionState& state = t.session.state;
  state.menuLevel = level;
  state.firstItem = itemRangeOf(level).first;
  state.lastItem = itemRangeOf(level).last;
  state.rememberedItem = item;
  t.console.setColors(color::kBlack, color::kCyan);
  t.console.clearScreen();
  drawMenuScreen(t.session);
  highlightRememberedItem(t.session);
}

// The one item of the menu of `level` drawn on a white background, 0 when there is none,
// -1 when there are several.
inline int highlightedItem(const CellGrid& grid, const MenuTable& menu, MenuLevel level) {
  int found = 0;
  for (int item = itemRangeOf(level).first; item <= itemRangeOf(level).last; ++item) {
    const MenuItem& entry = menu.items[item];
    if (grid.at(entry.row, entry.column).background != color::kWhite)
      continue;
    found = found == 0 ? item : -1;
  }
  return found;
}

// Every data file of the program, with a record of each league and of each award code that
// a list filters on, so that every viewer shows a page and waits at its page prompt.
inline void writeMenuTestData(const TempDirectory& directory) {
  std::string awards;
  for (char league : {'A', 'N', ' '}) {
    for (char award : {'B', 'H', 'I'}) {
      awards += awardRecordBytes("1950", "Kiner", "Ralph", league, "Pit", award, "47");
    }
  }
  for (const char* name :
       {"X001.DAT", "X002.DAT", "X003.DAT", "X004.DAT", "X005.DAT", "x006.dat", "X007.dat",
        "X009.dat", "X010.DAT", "X012.dat", "X014.DAT", "X015.DAT"}) {
    directory.write(name, awards);
  }
  directory.write("X008.dat", "\"  Most home runs, career ........ 714  Babe Ruth\"\r\n");
  directory.write("X011.dat", "1927,New York,Yankees,Pittsbg,Pirates,4-0,\r\n");
  directory.write("X013.dat", "1956,Larsen (a),Don,New York vs Brooklyn,2-0,\r\n");
  directory.write("ball.IDX", "1950,KINER\r\n");
}

}  // namespace qv::testing
