// The figures of the program beside the two floors' and the peers', as a table with ratios
// and targets.
#pragma once

#include <string>
#include <vector>

#include "bench/pty_scenarios.h"

namespace qv::bench {

double median(Samples samples);

// A peer's column: its figures, or why it has none.
struct PeerColumn {
  std::string name;
  std::string missing;        // empty when it ran
  bool bindsProgram = false;  // the program must start and hold memory no worse than it
  PeerFigures figures;
};

// Everything one run of the tool measured.
struct AllFigures {
  ProgramFigures program;
  FloorFigures cFloor;    // the floor in C, linked by the C compiler
  FloorFigures cxxFloor;  // the same floor linked against the shared C++ runtime
  std::vector<PeerColumn> peers;
};

// How a figure is judged: against the C floor, a peer, or a fixed limit.
enum class Target {
  None,
  FloorRatio,          // at most `limit` times the C floor's figure
  FloorRatioAndPeers,  // that, and no more than each peer that binds the program
  UnderBytes,          // fewer than `limit` bytes
  UnderIdleCpu,        // under `limit` ms of CPU per 10 s
};

struct TableRow {
  std::string figure;
  std::string floorWork;  // what the floors do for the same figure
  Samples program;
  Samples cFloor;
  Samples cxxFloor;
  std::vector<Samples> peers;  // one per peer column; empty for figures the peers lack
  int decimals;
  Target target;
  double limit;
};

std::vector<TableRow> tableRows(const AllFigures& figures, double idleScale);

// The table in Markdown, one line per row, with the median of each figure.
std::string formatTable(const std::vector<TableRow>& rows, const std::vector<PeerColumn>& peers);

// "N cores, <model name>", from the processor list of the running machine.
std::string machineDescription();

}  // namespace qv::bench
