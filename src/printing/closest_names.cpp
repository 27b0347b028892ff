// Finding the names closest to one typed wrong, by the edits between them.
#include "printing/closest_names.h"

#include <algorithm>
#include <limits>

#include "data/letter_case.h"

namespace qv {

std::string comparedName(std::string_view name) {
  std::string key;
  for (const char c : name) {
    const char folded = foldedLetter(c);
    if ((folded >= 'a' && folded <= 'z') || (folded >= '0' && folded <= '9'))
      key += folded;
  }
  return key;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: the one before the last, the last and the one being filled.
  std::vector<std::size_t> twoBack(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], twoBack[j - 2] + 1);
    }
    std::swap(twoBack, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

std::vector<std::string> closestNames(std::string_view typed,
                                      const std::vector<NameCandidate>& candidates,
                                      std::size_t limit) {
  const std::string key = comparedName(typed);
  if (key.empty())
    return {};
  // How close each candidate is, the smaller the closer: it begins with the key; it holds
  // it; it is some edits away, within the bound; or it is too far.
  const std::size_t within = std::max<std::size_t>(1, key.size() / 3);
  constexpr std::size_t kBegins = 0, kHolds = 1, kEdits = 2;
  constexpr std::size_t kTooFar = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> ranks;
  for (const NameCandidate& candidate : candidates) {
    std::size_t rank = kTooFar;
    if (candidate.key.starts_with(key))
      rank = kBegins;
    else if (candidate.key.find(key) != std::string::npos)
      rank = kHolds;
    else if (const std::size_t edits = editDistance(key, candidate.key); edits <= within)
      rank = kEdits + edits;
    ranks.push_back(rank);
  }
  const std::size_t nearest =
      ranks.empty() ? kTooFar : *std::min_element(ranks.begin(), ranks.end());
  std::vector<std::string> closest;
  for (std::size_t i = 0; i < candidates.size() && nearest != kTooFar; ++i) {
    if (ranks[i] == nearest && closest.size() < limit &&
        std::find(closest.begin(), closest.end(), candidates[i].shown) == closest.end())
      closest.push_back(candidates[i].shown);
  }
  return closest;
}

std::string closestPhrase(const std::vector<std::string>& names) {
  std::string phrase;
  for (const std::string& name : names) phrase += (phrase.empty() ? "" : ", ") + name;
  return phrase.empty() ? phrase : "; the closest: " + phrase;
}

}  // namespace qv
