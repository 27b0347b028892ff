// The all-time leaders text: up to 50 display lines of 78 characters.
#pragma once

#include <array>

#include "data/fixed_text.h"

namespace qv {

constexpr int kLeaderLinesCapacity = 50;
constexpr int kLeaderLineWidth = 78;

// Lines 1 to count; line 0 is never used. Created with zero bytes and never cleared.
struct LeaderLines {
  std::array<FixedText<kLeaderLineWidth>, kLeaderLinesCapacity + 1> lines{};
  int count = 0;
};

}  // namespace qv
