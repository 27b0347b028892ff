// The names --team takes, each with the clubs it names: a nickname names the seasons a club
// went by it, a city the clubs of that city in their seasons there, a franchise (as the
// databank names it, or by its nickname alone) every season of its clubs; the spellings the
// lists show of nicknames and cities ("Cards", "Phila.") stand for them. A name of several
// clubs names them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/honours.h"
#include "printing/closest_names.h"

namespace qv {

// The clubs (of honours.clubs, which must hold them) that `typed` names, in any letter case,
// blanks and points aside ("st louis" is "St. Louis"); none when it names no club.
std::vector<const HonoursClub*> clubsNamed(const Honours& honours, std::string_view typed);

// Every name the clubs take, as suggested and compared.
std::vector<NameCandidate> teamNameCandidates(const Honours& honours);

// Whether the club of `nickname` and, where it is known, `city` (empty: not known) played
// under them in some season from `firstYear` to `lastYear` as `club`.
bool isClubOf(const HonoursClub& club, std::string_view nickname, std::string_view city,
              int firstYear, int lastYear);

// "Los Angeles Dodgers": the franchise's name, or its id where the file names none.
std::string franchiseName(const Honours& honours, std::string_view franchiseId);

}  // namespace qv
