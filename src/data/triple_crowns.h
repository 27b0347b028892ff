// The triple crowns, one row each: the three leader categories a player must lead in one
// season and league, a shared lead counting. The import finds their holders from the corrected
// leaders of each category; the printing lists them with the figures of the three.
#pragma once

#include <array>
#include <string_view>

#include "data/leader_categories.h"

namespace qv {

struct TripleCrown {
  std::string_view code;                       // "batting": what the rows' column crown holds
  std::string_view title;                      // "Batting Triple Crown"
  std::array<std::string_view, 3> categories;  // leader categories' codes, in order of the figures
};

inline constexpr TripleCrown kTripleCrowns[] = {
    {"batting", "Batting Triple Crown", {"batting", "home-runs", "rbi"}},
    {"pitching", "Pitching Triple Crown", {"wins", "strikeouts", "era"}},
};

// The crown of that code, or nullptr.
constexpr const TripleCrown* tripleCrownCoded(std::string_view code) {
  for (const TripleCrown& crown : kTripleCrowns) {
    if (crown.code == code)
      return &crown;
  }
  return nullptr;
}

// (Compared by code, not by a category's address, which a sanitizer build cannot compare to
// null at compile time.)
static_assert(
    [] {
      for (const TripleCrown& crown : kTripleCrowns)
        for (const std::string_view code : crown.categories) {
          bool found = false;
          for (const LeaderCategory& category : kLeaderCategories) found |= category.code == code;
          if (!found)
            return false;
        }
      return true;
    }(),
    "a triple crown is made of leader categories of the table");

}  // namespace qv
