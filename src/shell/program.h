// The life of the program: start-up, the main loop over the menus, quit and farewell.
#pragma once

#include "session/session.h"
#include "shell/exit_status.h"

namespace qv {

// Runs the whole program on `session`; returns the exit status.
int runProgram(Session& session);

void showWelcomeScreen(TextConsole& console);
void loadStartUpData(Session& session);
void continuePrompt(Session& session);
void mainLoop(Session& session);
// Returns true when the user confirmed the quit.
bool confirmQuit(Session& session);
void showFarewell(TextConsole& console);

}  // namespace qv
