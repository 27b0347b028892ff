// Terminfo look-ups, kept apart because term.h defines names such as `bell` as macros.
#include "terminal/ncurses_terminfo.h"

#include <curses.h>
#include <term.h>

namespace qv {

bool terminalTypeKnown(int output) {
  int status = 0;
  if (setupterm(nullptr, output, &status) != OK)
    return false;
  del_curterm(cur_term);
  return true;
}

std::string terminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1))
    return {};
  return value;
}

}  // namespace qv
