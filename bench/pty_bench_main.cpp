// pty_bench: runs the program and the floor program in pseudo-terminals, repeatedly, and
// prints the medians of their figures side by side as a Markdown table.
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/bench_table.h"
#include "bench/pty_scenarios.h"

namespace {

struct Settings {
  bool showUsage = false;
  qv::bench::ProgramUnderTest subject;
  std::string floorProgram;
  int runs = 7;
  int idleRuns = 3;
  qv::bench::ScenarioOptions scenario;
};

constexpr const char* kUsage =
    "usage: pty_bench [--program PATH] [--data-dir DIR] [--floor PATH] [--runs N]\n"
    "                 [--idle-runs N] [--idle-seconds S] [--quick]\n"
    "Runs the program and the floor program on 80x25 pseudo-terminals and prints the\n"
    "median of each figure. Defaults: the program, data and floor of the build this tool\n"
    "belongs to; 7 runs, 3 of them with 10 s idle periods. --quick: 2 runs, 1 s idle.\n";

std::filesystem::path toolDirectory() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : self.parent_path();
}

Settings parseSettings(int argc, char** argv) {
  Settings settings;
  const std::filesystem::path tools = toolDirectory();
  settings.subject.program = (tools / ".." / "quorvandellist").lexically_normal().string();
  settings.subject.dataDirectory = (tools / ".." / "data").lexically_normal();
  settings.floorProgram = (tools / "floor_program").string();
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    const auto value = [&]() -> std::string {
      if (k + 1 >= argc)
        throw std::invalid_argument(std::string(option) + " needs a value");
      return argv[++k];
    };
    if (option == "--help") {
      settings.showUsage = true;
    } else if (option == "--program") {
      settings.subject.program = value();
    } else if (option == "--data-dir") {
      settings.subject.dataDirectory = value();
    } else if (option == "--floor") {
      settings.floorProgram = value();
    } else if (option == "--runs") {
      settings.runs = std::max(1, std::stoi(value()));
    } else if (option == "--idle-runs") {
      settings.idleRuns = std::max(0, std::stoi(value()));
    } else if (option == "--idle-seconds") {
      settings.scenario.idle = std::chrono::milliseconds(std::stoi(value()) * 1000);
    } else if (option == "--quick") {
      settings.runs = 2;
      settings.idleRuns = 1;
      settings.scenario.idle = std::chrono::milliseconds(1000);
      settings.scenario.menuMoves = 2;
    } else {
      throw std::invalid_argument("unknown option " + std::string(option));
    }
  }
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  try {
    settings = parseSettings(argc, argv);
    if (settings.showUsage) {
      std::cout << kUsage;
      return 0;
    }
  } catch (const std::exception& error) {
    std::cerr << "pty_bench: " << error.what() << "\n" << kUsage;
    return 2;
  }
  try {
    settings.subject.searchQuery = qv::bench::pickSearchQuery(settings.subject.dataDirectory);
    qv::bench::ProgramFigures program;
    qv::bench::FloorFigures floor;
    for (int run = 0; run < settings.runs; ++run) {
      const bool measureIdle = run < settings.idleRuns;
      qv::bench::walkProgram(settings.subject, settings.scenario, measureIdle, program);
      qv::bench::walkFloor(settings.floorProgram, settings.scenario, measureIdle, floor);
      std::cerr << "pty_bench: run " << run + 1 << " of " << settings.runs << " done\n";
    }
    const double idleScale = 10000.0 / static_cast<double>(settings.scenario.idle.count());
    std::cout << "Machine: " << qv::bench::machineDescription() << "\n"
              << "Medians of " << settings.runs << " runs (" << settings.scenario.menuMoves
              << " menu moves each; idle periods of "
              << static_cast<double>(settings.scenario.idle.count()) / 1000.0 << " s in "
              << std::min(settings.idleRuns, settings.runs) << " runs); 80x25 pseudo-terminal, "
              << "TERM=xterm-256color, UTF-8; search query \"" << settings.subject.searchQuery
              << "\".\n\n"
              << qv::bench::formatTable(qv::bench::tableRows(program, floor, idleScale)) << "\n"
              << "Bytes written while idle: program " << qv::bench::median(program.idleBytes)
              << ", floor " << qv::bench::median(floor.idleBytes) << " (medians per period).\n";
  } catch (const std::exception& error) {
    std::cerr << "pty_bench: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
