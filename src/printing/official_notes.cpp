// The notes of the figures the record books of 1960 did not keep, from each category's first
// official season.
#include "printing/official_notes.h"

#include <charconv>

#include "data/award_kinds.h"

namespace qv {

namespace {
// "before 1920"; "before 1912 in the National League and 1913 in the American" where the
// leagues differ and the row is of both.
std::string beforeSeasons(const LeaderCategory& category, char league) {
  const LeagueSeasons from = category.officialFrom;
  if (league == 'A' || league == 'N' || from.national == from.american)
    return "before " + std::to_string(officialFromIn(category, league));
  return "before " + std::to_string(from.national) + " in the National League and " +
         std::to_string(from.american) + " in the American";
}

std::string noteBefore(const LeaderCategory& category, char league) {
  return "not an official statistic " + beforeSeasons(category, league);
}

// The season of "1911"; 0 for a row of no year.
int seasonOf(std::string_view year) {
  int season = 0;
  const auto [end, error] = std::from_chars(year.data(), year.data() + year.size(), season);
  return error != std::errc() || end != year.data() + year.size() ? 0 : season;
}

// The league letter of a row of one league; '\0' for one of both.
char leagueOfRow(std::string_view leagues) {
  return leagues.size() == 1 ? leagues[0] : '\0';
}
}  // namespace

std::string unofficialNote(const LeaderCategory& category, std::string_view year,
                           std::string_view leagues) {
  const int season = seasonOf(year);
  const char league = leagueOfRow(leagues);
  return season != 0 && season < officialFromIn(category, league) ? noteBefore(category, league)
                                                                  : "";
}

bool caveatConcernsRow(const LeaderCategory& category, const RowFacts& facts) {
  return caveatConcerns(category, seasonOf(facts.year), leagueOfRow(facts.leagues));
}

std::string unofficialNoteOfAward(std::string_view award, std::string_view year,
                                  std::string_view leagues) {
  const AwardKind* kind = awardKindNamed(award);
  if (kind == nullptr || kind->category == nullptr)
    return "";
  return unofficialNote(*kind->category, year, leagues);
}

std::string unofficialNoteOfColumn(std::string_view column, std::string_view year,
                                   std::string_view leagues) {
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.column == column)
      return unofficialNote(category, year, leagues);
  }
  return "";
}

std::string careerNote(std::string_view column) {
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.column == column && everUnofficial(category))
      return noteBefore(category, '\0');
  }
  return "";
}

}  // namespace qv
