// Small data files for the viewer tests, and running a screen up to its first wait.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/cell_grid.h"
#include "support/award_records.h"
#include "support/scripted_terminal.h"
#include "support/test_session.h"

namespace qv::testing {

inline std::string blankPadded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// One 41-byte record as it lies in an award file (the shared builder, by its name here).
inline std::string awardRecordBytes(const std::string& year, const std::string& lastName,
                                    const std::string& firstName, char league,
                                    const std::string& team, char award,
                                    const std::string& statistic) {
  return awardRecord(year, lastName, firstName, league, team, award, statistic);
}

// `count` records of `league` and `award` for the years 1901 on, named by their number.
inline std::string numberedAwardRecords(int count, char league, char award = 'B') {
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    const std::string number = std::to_string(k / 10) + std::to_string(k % 10);
    bytes += awardRecordBytes(std::to_string(1900 + k), "LASTNAME" + number, "FIRST" + number,
                              league, "TEAM" + number, award, ".3" + number);
  }
  return bytes;
}

// Runs `screen` on the queued keys until it waits with none left, and returns the grid
// shown at that wait.
inline CellGrid screenAtLastWait(TestSession& t, const std::function<void()>& screen) {
  try {
    screen();
  } catch (const ScriptEnded&) {
    return t.terminal.waits().back();
  }
  ADD_FAILURE() << "the screen returned instead of waiting for a key";
  return t.console.grid();
}

}  // namespace qv::testing
