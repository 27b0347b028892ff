// The data-file failure screen that every failure ends on.
#pragma once

#include "screen/text_console.h"

namespace qv {

// Shows the list of required files and waits for a key; the caller then ends the program.
void dataFileFailure(TextConsole& console);

}  // namespace qv
