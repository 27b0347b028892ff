// Golden screen files: read, compare row by row, and write for review.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/screen_dump.h"

namespace qv::testing {

namespace {
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string markedDifference(const std::string& expected, const std::string& actual) {
  const auto want = linesOf(expected);
  const auto got = linesOf(actual);
  std::string report;
  const std::size_t n = std::max(want.size(), got.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string w = i < want.size() ? want[i] : "<missing>";
    const std::string g = i < got.size() ? got[i] : "<missing>";
    if (w != g)
      report += "  expected " + w + "\n> actual   " + g + "\n";
  }
  return report;
}
}  // namespace

void expectScreen(const CellGrid& grid, const std::string& name) {
  expectGoldenText(dumpScreen(grid), name + ".txt");
}

void expectGoldenText(const std::string& actual, const std::string& fileName) {
  const std::string path = std::string(QUORVANDELLIST_GOLDEN_DIR) + "/" + fileName;
  const char* update = std::getenv("QV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::ofstream(path + ".actual", std::ios::binary) << actual;
    ADD_FAILURE() << "no golden file " << path << "; the actual text is in " << path << ".actual\n"
                  << actual;
    return;
  }
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) {
    std::ofstream(path + ".actual", std::ios::binary) << actual;
    ADD_FAILURE() << "differs from " << path << " (actual in " << path << ".actual):\n"
                  << markedDifference(expected.str(), actual);
  }
}

}  // namespace qv::testing
