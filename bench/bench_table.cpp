// Medians, ratios and verdicts of the pseudo-terminal figures, and the machine they ran on.
#include "bench/bench_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

namespace qv::bench {

namespace {
constexpr double kFloorRatioLimit = 1.5;
constexpr double kMenuMoveByteLimit = 200;
constexpr double kIdleCpuLimitMs = 1;

std::string formatted(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

Samples scaled(Samples samples, double factor) {
  for (double& sample : samples) sample *= factor;
  return samples;
}

std::string targetText(Target target) {
  switch (target) {
    case Target::None:
      return "-";
    case Target::WithinFloorRatio:
      return "<= 1.5x floor";
    case Target::UnderBytes:
      return "< 200 bytes";
    case Target::UnderIdleCpu:
      return "< 1 ms";
  }
  return "-";
}

std::string verdict(Target target, double program, double floor) {
  switch (target) {
    case Target::None:
      return "";
    case Target::WithinFloorRatio:
      return floor > 0 && program <= kFloorRatioLimit * floor ? "met" : "NOT met";
    case Target::UnderBytes:
      return program < kMenuMoveByteLimit ? "met" : "NOT met";
    case Target::UnderIdleCpu:
      return program < kIdleCpuLimitMs ? "met" : "NOT met";
  }
  return "";
}
}  // namespace

double median(Samples samples) {
  if (samples.empty())
    return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

std::vector<TableRow> tableRows(const ProgramFigures& program, const FloorFigures& floor,
                                double idleScale) {
  const std::string twoItems = "two-item change";
  const std::string fullChange = "full 80x25 change";
  const std::string idle = "waiting on a key";
  return {
      {"start-up to the continue prompt (ms)", program.startUpMs, "welcome screen", floor.startUpMs,
       2, Target::WithinFloorRatio},
      {"key: menu move (ms)", program.menuMoveMs, twoItems, floor.twoItemMs, 2,
       Target::WithinFloorRatio},
      {"key: menu switch (ms)", program.menuSwitchMs, fullChange, floor.fullChangeMs, 2,
       Target::WithinFloorRatio},
      {"key: open a list (ms)", program.openListMs, fullChange, floor.fullChangeMs, 2,
       Target::WithinFloorRatio},
      {"key: PgDn (ms)", program.pageDownMs, fullChange, floor.fullChangeMs, 2,
       Target::WithinFloorRatio},
      {"key: search over the whole index (ms)", program.searchMs, fullChange, floor.fullChangeMs, 2,
       Target::WithinFloorRatio},
      {"output: start-up screen (bytes)", program.startUpBytes, "welcome screen",
       floor.startUpBytes, 0, Target::None},
      {"output: menu move (bytes)", program.menuMoveBytes, twoItems, floor.twoItemBytes, 0,
       Target::UnderBytes},
      {"output: menu switch (bytes)", program.menuSwitchBytes, fullChange, floor.fullChangeBytes, 0,
       Target::None},
      {"output: list page (bytes)", program.listPageBytes, fullChange, floor.fullChangeBytes, 0,
       Target::None},
      {"idle CPU per 10 s: menu (ms)", scaled(program.idleMenuMs, idleScale), idle,
       scaled(floor.idleMs, idleScale), 3, Target::UnderIdleCpu},
      {"idle CPU per 10 s: list (ms)", scaled(program.idleListMs, idleScale), idle,
       scaled(floor.idleMs, idleScale), 3, Target::UnderIdleCpu},
      {"idle CPU per 10 s: search prompt (ms)", scaled(program.idleSearchMs, idleScale), idle,
       scaled(floor.idleMs, idleScale), 3, Target::UnderIdleCpu},
      {"peak resident size (KiB)", program.peakKib, "all its screens", floor.peakKib, 0,
       Target::WithinFloorRatio},
  };
}

std::string formatTable(const std::vector<TableRow>& rows) {
  std::string table =
      "| Figure | Program | Floor | Floor's work | Ratio | Target | |\n"
      "|---|---:|---:|---|---:|---|---|\n";
  for (const TableRow& row : rows) {
    const double program = median(row.program);
    const double floor = median(row.floor);
    const std::string ratio = floor > 0 ? formatted(program / floor, 2) : "-";
    table += "| " + row.figure + " | " + formatted(program, row.decimals) + " | " +
             formatted(floor, row.decimals) + " | " + row.floorWork + " | " + ratio + " | " +
             targetText(row.target) + " | " + verdict(row.target, program, floor) + " |\n";
  }
  return table;
}

std::string machineDescription() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  std::string model = "unknown processor";
  while (std::getline(cpuinfo, line)) {
    if (line.starts_with("model name")) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  return std::to_string(std::thread::hardware_concurrency()) + " cores, " + model;
}

}  // namespace qv::bench
