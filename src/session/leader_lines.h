// The all-time leaders text: up to 50 display lines of 78 characters.
#pragma once

#include <array>

#include "data/data_files.h"
#include "data/fixed_text.h"

namespace qv {

// Lines 1 to count; line 0 is never used. Created with zero bytes and never cleared.
struct LeaderLines {
  std::array<FixedText<kLeaderLineWidth>, kLeaderLinesCapacity + 1> lines{};
  int count = 0;
};

}  // namespace qv
