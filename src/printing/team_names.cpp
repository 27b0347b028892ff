// The names of the clubs, from the honours file's clubs, franchises and spellings.
#include "printing/team_names.h"

#include <algorithm>
#include <map>

#include "data/letter_case.h"

namespace qv {

namespace {
// Each name's clubs, by the name as compared, with its first spelling as shown.
struct NamedClubs {
  std::string shown;
  std::vector<const HonoursClub*> clubs;
};
using TeamNames = std::map<std::string, NamedClubs>;

template <typename Names>
void name(TeamNames& names, std::string_view shown, const Names& clubs) {
  NamedClubs& named = names[comparedName(shown)];
  if (named.shown.empty())
    named.shown = std::string(shown);
  for (const HonoursClub* club : clubs) {
    if (std::find(named.clubs.begin(), named.clubs.end(), club) == named.clubs.end())
      named.clubs.push_back(club);
  }
}

// The clubs of `honours` for which `is` holds.
template <typename Is>
std::vector<const HonoursClub*> clubsWhere(const Honours& honours, Is is) {
  std::vector<const HonoursClub*> clubs;
  for (const HonoursClub& club : honours.clubs) {
    if (is(club))
      clubs.push_back(&club);
  }
  return clubs;
}

TeamNames teamNames(const Honours& honours) {
  TeamNames names;
  for (const HonoursClub& club : honours.clubs) {
    const std::string full = std::string(club.city) + " " + std::string(club.nickname);
    name(names, club.nickname,
         clubsWhere(honours, [&](const HonoursClub& c) { return c.nickname == club.nickname; }));
    name(names, club.city,
         clubsWhere(honours, [&](const HonoursClub& c) { return c.city == club.city; }));
    name(names, full, clubsWhere(honours, [&](const HonoursClub& c) {
           return c.city == club.city && c.nickname == club.nickname;
         }));
  }
  for (const HonoursFranchise& franchise : honours.franchises) {
    const auto itsClubs =
        clubsWhere(honours, [&](const HonoursClub& c) { return c.franchiseId == franchise.id; });
    name(names, std::string(franchise.city) + " " + std::string(franchise.nickname), itsClubs);
    name(names, franchise.nickname, itsClubs);
  }
  // The spellings the lists show stand for their full forms, where those name clubs.
  const auto spellings = [&](const std::vector<HonoursSpelling>& shownForms) {
    for (const HonoursSpelling& spelling : shownForms) {
      const auto full = names.find(comparedName(spelling.full));
      if (full != names.end() && comparedName(spelling.shown) != full->first)
        name(names, spelling.shown, std::vector<const HonoursClub*>(full->second.clubs));
    }
  };
  spellings(honours.nicknames);
  spellings(honours.cities);
  return names;
}
}  // namespace

std::vector<const HonoursClub*> clubsNamed(const Honours& honours, std::string_view typed) {
  const TeamNames names = teamNames(honours);
  const auto found = names.find(comparedName(typed));
  return found == names.end() ? std::vector<const HonoursClub*>() : found->second.clubs;
}

std::vector<NameCandidate> teamNameCandidates(const Honours& honours) {
  std::vector<NameCandidate> candidates;
  for (const auto& [key, named] : teamNames(honours)) candidates.push_back({key, named.shown});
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
