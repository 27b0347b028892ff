// Terminfo look-ups, kept apart because term.h defines names such as `bell` as macros.
#include "terminal/ncurses_terminfo.h"

#include <curses.h>
#include <term.h>

namespace qv {

std::optional<std::string> missingTerminalAbility(int output) {
  int status = 0;
  if (setupterm(nullptr, output, &status) != OK)
    return "no terminfo entry describes it";
  // Without cursor addressing every screen would be painted as a stream of lines.
  const bool addressesTheCursor = terminfoString("cup").size() > 0;
  del_curterm(cur_term);
  if (!addressesTheCursor)
    return "its terminfo entry has no cursor addressing (cup)";
  return std::nullopt;
}

std::string terminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1))
    return {};
  return value;
}

int terminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value < 0 ? -1 : value;
}

}  // namespace qv
