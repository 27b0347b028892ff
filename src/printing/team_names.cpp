// The names of the clubs, from the honours file's clubs, franchises and spellings.
#include "printing/team_names.h"

#include <algorithm>
#include <set>

#include "data/letter_case.h"

namespace qv {

namespace {
bool isComparedByte(char folded) {
  return (folded >= 'a' && folded <= 'z') || (folded >= '0' && folded <= '9');
}

// Whether the words of `parts`, one after another, compare as `key` (comparedName), without
// making the name they form: a club's name is tested for every one typed.
bool comparesAs(std::initializer_list<std::string_view> parts, std::string_view key) {
  std::size_t at = 0;
  for (const std::string_view part : parts) {
    for (const char c : part) {
      const char folded = foldedLetter(c);
      if (!isComparedByte(folded))
        continue;
      if (at == key.size() || key[at] != folded)
        return false;
      ++at;
    }
  }
  return at == key.size();
}

// The clubs that `key` names itself: by nickname, city, both, or its franchise's name or
// nickname.
std::vector<const HonoursClub*> clubsOfKey(const Honours& honours, std::string_view key) {
  std::vector<const HonoursClub*> clubs;
  for (const HonoursClub& club : honours.clubs) {
    const HonoursFranchise* franchise = franchiseOf(honours, club.franchiseId);
    if (comparesAs({club.nickname}, key) || comparesAs({club.city}, key) ||
        comparesAs({club.city, club.nickname}, key) ||
        (franchise != nullptr && (comparesAs({franchise->nickname}, key) ||
                                  comparesAs({franchise->city, franchise->nickname}, key))))
      clubs.push_back(&club);
  }
  return clubs;
}
}  // namespace

std::vector<const HonoursClub*> clubsNamed(const Honours& honours, std::string_view typed) {
  const std::string key = comparedName(typed);
  if (key.empty())
    return {};
  std::vector<const HonoursClub*> clubs = clubsOfKey(honours, key);
  // A spelling the lists show stands for its full form ("Cards" for "Cardinals").
  for (const std::vector<HonoursSpelling>* spellings : {&honours.nicknames, &honours.cities}) {
    for (const HonoursSpelling& spelling : *spellings) {
      if (!comparesAs({spelling.shown}, key) || comparesAs({spelling.full}, key))
        continue;
      for (const HonoursClub* club : clubsOfKey(honours, comparedName(spelling.full))) {
        if (std::find(clubs.begin(), clubs.end(), club) == clubs.end())
          clubs.push_back(club);
      }
    }
  }
  // In the clubs' own order.
  std::sort(clubs.begin(), clubs.end());
  return clubs;
}

std::vector<NameCandidate> teamNameCandidates(const Honours& honours) {
  std::vector<NameCandidate> candidates;
  std::set<std::string> keys;
  const auto add = [&](const std::string& shown) {
    if (!clubsNamed(honours, shown).empty() && keys.insert(comparedName(shown)).second)
      candidates.push_back({comparedName(shown), shown});
  };
  for (const HonoursClub& club : honours.clubs) {
    add(std::string(club.nickname));
    add(std::string(club.city));
    add(std::string(club.city) + " " + std::string(club.nickname));
  }
  for (const HonoursFranchise& franchise : honours.franchises) {
    add(std::string(franchise.nickname));
    add(std::string(franchise.city) + " " + std::string(franchise.nickname));
  }
  for (const std::vector<HonoursSpelling>* spellings : {&honours.nicknames, &honours.cities}) {
    for (const HonoursSpelling& spelling : *spellings) add(std::string(spelling.shown));
  }
  return candidates;
}

bool isClubOf(const HonoursClub& club, std::string_view nickname, std::string_view city,
              int firstYear, int lastYear) {
  return sameLettersIgnoringCase(club.nickname, nickname) &&
         (city.empty() || sameLettersIgnoringCase(club.city, city)) && club.firstYear <= lastYear &&
         firstYear <= club.lastYear;
}

std::string franchiseName(const Honours& honours, std::string_view franchiseId) {
  const HonoursFranchise* franchise = franchiseOf(honours, franchiseId);
  return franchise == nullptr
             ? std::string(franchiseId)
             : std::string(franchise->city) + " " + std::string(franchise->nickname);
}

}  // namespace qv
