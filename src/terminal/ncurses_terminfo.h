// What the terminal's terminfo description says: whether there is one, what it lacks, and
// its strings and numbers.
#pragma once

#include <optional>
#include <string>

namespace qv {

// What keeps the program from driving the terminal that TERM names, said for a message
// after the TERM value: no terminfo entry, or one without cursor addressing. Empty when the
// terminal will do. Asked apart from newterm, which keeps memory it cannot give back when
// it fails, and before the terminal is touched.
std::optional<std::string> missingTerminalAbility(int output);

// The string capability `name` of the running terminal; empty when it has none.
std::string terminfoString(const char* name);

// What leaves the program's screen, as ending ncurses sends it: the attributes and the cursor
// made normal, the keypad's own mode off, the main screen back; without padding.
std::string screenLeavingSequence();

// The numeric capability `name` of the running terminal; -1 when it has none.
int terminfoNumber(const char* name);

}  // namespace qv
