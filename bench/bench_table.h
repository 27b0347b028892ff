// The figures of the program beside the floor's, as a table with ratios and targets.
#pragma once

#include <string>
#include <vector>

#include "bench/pty_scenarios.h"

namespace qv::bench {

double median(Samples samples);

// How a figure is judged.
enum class Target {
  None,
  WithinFloorRatio,  // at most 1.5 times the floor's figure
  UnderBytes,        // fewer than 200 bytes
  UnderIdleCpu,      // under 1 ms of CPU per 10 s
};

struct TableRow {
  std::string figure;
  Samples program;
  std::string floorWork;  // what the floor does for the same figure
  Samples floor;
  int decimals;
  Target target;
};

std::vector<TableRow> tableRows(const ProgramFigures& program, const FloorFigures& floor,
                                double idleScale);

// The table in Markdown, one line per row, with the median of each figure.
std::string formatTable(const std::vector<TableRow>& rows);

// "N cores, <model name>", from the processor list of the running machine.
std::string machineDescription();

}  // namespace qv::bench
