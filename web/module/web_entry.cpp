// The program's entry in the web page. The page puts the data files into a folder of the
// module's file system and calls qv_run_program, again for each new start; the program
// draws and reads keys through the page while it runs.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "module/browser_terminal.h"
#include "session/session.h"
#include "shell/exit_status.h"
#include "shell/program.h"

// Runs the whole program once over the data files in `dataDirectory`; returns its exit
// status when it has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int qv_run_program(const char* dataDirectory) {
  try {
    qv::BrowserTerminal terminal;
    qv::TextConsole console(terminal);
    qv::Session session(console, qv::DataDirectory{dataDirectory});
    return qv::runProgram(session);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvandellist: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "quorvandellist: an unexpected error ended the program\n");
  }
  return qv::kExitSoftware;
}
