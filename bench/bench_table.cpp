// Medians, ratios and verdicts of the pseudo-terminal figures, and the machine they ran on.
#include "bench/bench_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

namespace qv::bench {

namespace {
constexpr double kStartUpRatioLimit = 1.15;
constexpr double kKeyRatioLimit = 1.2;
constexpr double kMemoryRatioLimit = 1.4;
constexpr double kMenuMoveByteLimit = 200;
constexpr double kIdleCpuLimitMs = 1;

std::string formatted(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string ratio(double program, double floor) {
  return floor > 0 ? formatted(program / floor, 2) : "-";
}

Samples scaled(Samples samples, double factor) {
  for (double& sample : samples) sample *= factor;
  return samples;
}

// The peers that bind the program, by name, joined with " and ".
std::string bindingPeerNames(const std::vector<PeerColumn>& peers) {
  std::string names;
  for (const PeerColumn& peer : peers) {
    if (peer.bindsProgram)
      names += (names.empty() ? "" : " and ") + peer.name;
  }
  return names;
}

std::string targetText(const TableRow& row, const std::vector<PeerColumn>& peers) {
  const std::string limit = formatted(row.limit, row.limit == static_cast<int>(row.limit) ? 0 : 2);
  switch (row.target) {
    case Target::None:
      return "-";
    case Target::FloorRatio:
      return "<= " + limit + "x C floor";
    case Target::FloorRatioAndPeers: {
      const std::string names = bindingPeerNames(peers);
      return "<= " + limit + "x C floor" + (names.empty() ? "" : ", <= " + names);
    }
    case Target::UnderBytes:
      return "< " + limit + " bytes";
    case Target::UnderIdleCpu:
      return "< " + limit + " ms";
  }
  return "-";
}

bool met(const TableRow& row, const std::vector<PeerColumn>& peers) {
  const double program = median(row.program);
  const double floor = median(row.cFloor);
  switch (row.target) {
    case Target::None:
      return true;
    case Target::FloorRatio:
      return floor > 0 && program <= row.limit * floor;
    case Target::FloorRatioAndPeers:
      for (std::size_t k = 0; k < peers.size() && k < row.peers.size(); ++k) {
        if (peers[k].bindsProgram && peers[k].missing.empty() && program > median(row.peers[k]))
          return false;
      }
      return floor > 0 && program <= row.limit * floor;
    case Target::UnderBytes:
    case Target::UnderIdleCpu:
      return program < row.limit;
  }
  return false;
}

std::string peerCell(const TableRow& row, const PeerColumn& peer, std::size_t column) {
  if (column >= row.peers.size())
    return "";
  if (!peer.missing.empty())
    return "not run";
  return formatted(median(row.peers[column]), row.decimals);
}
}  // namespace

double median(Samples samples) {
  if (samples.empty())
    return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

std::vector<TableRow> tableRows(const AllFigures& f, double idleScale) {
  const ProgramFigures& p = f.program;
  const FloorFigures& c = f.cFloor;
  const FloorFigures& cxx = f.cxxFloor;
  std::vector<Samples> peerStartUps, peerStartUpCpu, peerPeaks;
  for (const PeerColumn& peer : f.peers) {
    peerStartUps.push_back(peer.figures.startUpMs);
    peerStartUpCpu.push_back(peer.figures.startUpCpuMs);
    peerPeaks.push_back(peer.figures.peakKib);
  }
  const std::string twoItems = "two-item change";
  const std::string fullChange = "full 80x25 change";
  const std::string idle = "waiting on a key";
  const auto idleRow = [&](const char* figure, const Samples& program) {
    return TableRow{figure,
                    idle,
                    scaled(program, idleScale),
                    scaled(c.idleMs, idleScale),
                    scaled(cxx.idleMs, idleScale),
                    {},
                    3,
                    Target::UnderIdleCpu,
                    kIdleCpuLimitMs};
  };
  const auto keyRow = [&](const char* figure, const Samples& program) {
    return TableRow{figure, fullChange,         program,       c.fullChangeMs, cxx.fullChangeMs, {},
                    2,      Target::FloorRatio, kKeyRatioLimit};
  };
  return {
      {"start-up to the continue prompt (ms)", "welcome screen", p.startUpMs, c.startUpMs,
       cxx.startUpMs, peerStartUps, 2, Target::FloorRatioAndPeers, kStartUpRatioLimit},
      {"start-up: processor time (ms)", "welcome screen", p.startUpCpuMs, c.startUpCpuMs,
       cxx.startUpCpuMs, peerStartUpCpu, 2, Target::None, 0},
      // Every key against the floor's full redraw; the menu move also beside the floor's
      // own two-item change, the nearest like-for-like figure, for information.
      keyRow("key: menu move (ms)", p.menuMoveMs),
      {"key: menu move, beside a two-item change (ms)",
       twoItems,
       p.menuMoveMs,
       c.twoItemMs,
       cxx.twoItemMs,
       {},
       2,
       Target::None,
       0},
      keyRow("key: menu switch (ms)", p.menuSwitchMs),
      keyRow("key: open a list (ms)", p.openListMs),
      keyRow("key: PgDn (ms)", p.pageDownMs),
      keyRow("key: search over the whole index (ms)", p.searchMs),
      {"output: start-up screen (bytes)",
       "welcome screen",
       p.startUpBytes,
       c.startUpBytes,
       cxx.startUpBytes,
       {},
       0,
       Target::None,
       0},
      {"output: menu move (bytes)",
       twoItems,
       p.menuMoveBytes,
       c.twoItemBytes,
       cxx.twoItemBytes,
       {},
       0,
       Target::UnderBytes,
       kMenuMoveByteLimit},
      {"output: menu switch (bytes)",
       fullChange,
       p.menuSwitchBytes,
       c.fullChangeBytes,
       cxx.fullChangeBytes,
       {},
       0,
       Target::None,
       0},
      {"output: list page (bytes)",
       fullChange,
       p.listPageBytes,
       c.fullChangeBytes,
       cxx.fullChangeBytes,
       {},
       0,
       Target::None,
       0},
      idleRow("idle CPU per 10 s: menu (ms)", p.idleMenuMs),
      idleRow("idle CPU per 10 s: list (ms)", p.idleListMs),
      idleRow("idle CPU per 10 s: search prompt (ms)", p.idleSearchMs),
      {"peak resident size (KiB)", "all its screens", p.peakKib, c.peakKib, cxx.peakKib, peerPeaks,
       0, Target::FloorRatioAndPeers, kMemoryRatioLimit},
  };
}

std::string formatTable(const std::vector<TableRow>& rows, const std::vector<PeerColumn>& peers) {
  std::string table = "| Figure | Program | C floor | C++ floor |";
  std::string rule = "|---|---:|---:|---:|";
  for (const PeerColumn& peer : peers) {
    table += " " + peer.name + " |";
    rule += "---:|";
  }
  table += " Floors' work | Ratio to C floor | Ratio to C++ floor | Target | |\n";
  table += rule + "---|---:|---:|---|---|\n";
  for (const TableRow& row : rows) {
    const double program = median(row.program);
    table += "| " + row.figure + " | " + formatted(program, row.decimals) + " | " +
             formatted(median(row.cFloor), row.decimals) + " | " +
             formatted(median(row.cxxFloor), row.decimals) + " |";
    for (std::size_t k = 0; k < peers.size(); ++k) table += " " + peerCell(row, peers[k], k) + " |";
    table += " " + row.floorWork + " | " + ratio(program, median(row.cFloor)) + " | " +
             ratio(program, median(row.cxxFloor)) + " | " + targetText(row, peers) + " | " +
             (row.target == Target::None ? ""
              : met(row, peers)          ? "met"
                                         : "NOT met") +
             " |\n";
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
