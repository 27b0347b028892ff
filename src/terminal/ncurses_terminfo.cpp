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

std::string screenLeavingSequence() {
  std::string sequence;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const std::string value = terminfoString(name);
    // Padding ($<5>, $<2*/>) is a delay for the sender, not bytes for the terminal.
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::size_t end = value.compare(i, 2, "$<") == 0 ? value.find('>', i) : i;
      if (end != i && end != std::string::npos)
        i = end;
      else
        sequence += value[i];
    }
  }
  return sequence;
}

int terminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value < 0 ? -1 : value;
}

}  // namespace qv
