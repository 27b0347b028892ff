// The one session record of a run: the console, the data directory, the tables created at
// start-up and the state the screens share. Passed by reference to every screen.
#pragma once

#include <optional>
#include <string>

#include "data/award_file.h"
#include "data/data_directory.h"
#include "data/data_file_failure.h"
#include "data/name_year_index.h"
#include "screen/text_console.h"
#include "session/award_list_view.h"
#include "session/leader_lines.h"
#include "session/menu_table.h"
#include "session/pager_state.h"
#include "session/search_state.h"

namespace qv {

enum class MenuLevel { Main = 1, League = 2, Leaders = 3 };

// "no" and "yes" of the key loops; "ok" is the page prompt's accepted PgUp or PgDn.
enum class ReturnToMenu { No, Yes, Ok };

struct SessionState {
  std::string lastKey;
  ReturnToMenu returnToMenu = ReturnToMenu::No;
  MenuLevel menuLevel = MenuLevel::Main;
  int rememberedItem = 1;
  int currentItem = 1;
  int firstItem = 1;
  int lastItem = 8;
};

struct Session {
  Session(TextConsole& shownOn, DataDirectory dataFiles)
      : console(shownOn), data(std::move(dataFiles)) {}

  TextConsole& console;
  DataDirectory data;
  SessionState state;
  NameYearIndex index;
  AwardList awards;
  MenuTable menu;
  LeaderLines leaders;
  AwardListView listView;
  PagerState pager;
  SearchState search;
  // What ended the run on the failure screen, told once the terminal is restored.
  std::optional<DataFileFailure> failure;
};

}  // namespace qv
