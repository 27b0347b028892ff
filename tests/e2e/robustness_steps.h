// What the robustness tests share: the places a run is brought to, and the checks of the
// terminal it leaves and of the size message.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/program_run.h"

namespace qv::testing {

constexpr std::string_view kContinuePrompt = "Press any key to continue.";
constexpr std::string_view kMainCaption = "M A I N   M E N U";
constexpr std::string_view kPagePrompt = "ESC for menu";
constexpr std::string_view kFailurePrompt = "Press any key to exit this program.";

enum class Place { Menu, List, SearchPrompt, Farewell };

const char* nameOf(Place place);

// Brings a fresh run to `place`: the Main menu, the World Series results, the search
// prompt with "RU" typed, or the farewell screen after the quit was confirmed; on a
// terminal of any size, where the screen stands in its middle.
bool goTo(ProgramRun& run, Place place);

// The terminal as the program found it: modes, cursor, main screen, cursor keys in their
// normal mode.
void expectTerminalRestored(ProgramRun& run);

// Every match of `pattern` in `text`, in order.
std::vector<std::string> matchesIn(const std::string& text, const std::regex& pattern);

// Whether the screen says that it needs 80 x 25 and has `columns` x `rows`.
bool showsSizeMessage(const ProgramRun& run, int rows, int columns);

}  // namespace qv::testing
