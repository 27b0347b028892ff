// The measured walks through the program, the floor programs and the peers: which keys are
// sent, which screen each must bring, and the figures every walk collects.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::bench {

// Samples of one figure over every run: milliseconds, bytes, KiB.
using Samples = std::vector<double>;

struct ScenarioOptions {
  std::chrono::milliseconds quiet{50};      // output silence that ends a redraw
  std::chrono::milliseconds timeout{5000};  // a screen that takes longer has failed
  std::chrono::milliseconds idle{10000};    // how long each idle screen is watched
  int menuMoves = 5;                        // menu moves measured per run
};

struct ProgramFigures {
  Samples startUpMs, startUpBytes, startUpCpuMs;
  Samples menuMoveMs, menuMoveBytes;
  Samples menuSwitchMs, menuSwitchBytes;
  Samples openListMs;
  Samples pageDownMs, listPageBytes;
  Samples searchMs;
  Samples idleMenuMs, idleListMs, idleSearchMs;  // CPU per idle period
  Samples idleBytes;                             // written while idle, all three together
  Samples peakKib;
};

struct FloorFigures {
  Samples startUpMs, startUpBytes, startUpCpuMs;
  Samples twoItemMs, twoItemBytes;
  Samples fullChangeMs, fullChangeBytes;
  Samples idleMs, idleBytes;
  Samples peakKib;
};

// A program a user would otherwise reach for: how it is started and its first full screen.
struct Peer {
  std::string name;     // the command, as the table heads its column
  std::string program;  // the executable; empty when it is not installed
  std::vector<std::string> arguments;
  std::vector<std::string> environment;  // NAME=VALUE
  // Texts that its first full screen shows, each on some row.
  std::vector<std::string> completeTexts;
  bool bindsProgram = false;  // the program must start and hold memory no worse than it
};

struct PeerFigures {
  Samples startUpMs;     // to the first full screen
  Samples startUpCpuMs;  // the processor time it took
  Samples peakKib;
};

// What the program is started with, and the search it runs.
struct ProgramUnderTest {
  std::string program;
  std::filesystem::path dataDirectory;
  std::string searchQuery;  // a name whose search scans the whole index and fits one page
};

// One walk each, adding to `figures`; `measureIdle` adds the idle periods. Throws
// std::runtime_error naming the screen that never came.
void walkProgram(const ProgramUnderTest& subject, const ScenarioOptions& options, bool measureIdle,
                 ProgramFigures& figures);
void walkFloor(const std::string& floorProgram, const ScenarioOptions& options, bool measureIdle,
               FloorFigures& figures);
void walkPeer(const Peer& peer, const ScenarioOptions& options, PeerFigures& figures);

// A last name from the index of `dataDirectory` that fewer than a page of entries start
// with, written as the whole name and one blank when it is shorter than the field; the
// entry nearest the end of the index, so that its search passes over every entry.
std::string pickSearchQuery(const std::filesystem::path& dataDirectory);

}  // namespace qv::bench
