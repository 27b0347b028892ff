// The names that a name typed wrong may have meant, found among the names the program knows
// (players, clubs, awards, lists, options): the one way every "did you mean" is found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A name as it is compared and as it is suggested.
struct NameCandidate {
  std::string key;    // comparedName() of the name
  std::string shown;  // "Gehrig (Lou)", "Yankees", "al-mvp"
};

// A name as the finder compares it: its letters made small and its digits, nothing else, so
// that "St. Louis", "st louis" and "St.Louis" are one name.
std::string comparedName(std::string_view name);

// The shown texts of the candidates closest to `typed`: those whose keys begin with its key;
// else those that hold it; else those fewest edits away (a letter added, dropped, changed,
// or two side by side swapped), no more than a third of its letters (at least one); none
// when nothing is that close. Each text once, in the candidates' order, at most `limit`.
std::vector<std::string> closestNames(std::string_view typed,
                                      const std::vector<NameCandidate>& candidates,
                                      std::size_t limit = 5);

// How a message names them: "; the closest: Gehrig (Lou), Gehring (Hank)", or nothing.
std::string closestPhrase(const std::vector<std::string>& names);

// The edits between two texts, byte by byte: additions, removals, changes and swaps of two
// neighbours (each one edit).
std::size_t editDistance(std::string_view a, std::string_view b);

}  // namespace qv
