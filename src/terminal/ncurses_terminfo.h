// What the terminal's terminfo description says: whether there is one, and its strings.
#pragma once

#include <string>

namespace qv {

// Whether terminfo describes the terminal that TERM names. Asked apart from newterm, which
// keeps memory it cannot give back when it fails.
bool terminalTypeKnown(int output);

// The string capability `name` of the running terminal; empty when it has none.
std::string terminfoString(const char* name);

}  // namespace qv
