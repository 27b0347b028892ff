// What a printed row says of a figure that the record books of 1960 did not keep as an
// official statistic in its season: the machine formats' "note" of the leaders' rows, and
// whether a category's caveat under a text list is of a row.
#pragma once

#include <string>
#include <string_view>

#include "data/leader_categories.h"
#include "printing/printed_table.h"

namespace qv {

// "not an official statistic before 1920": of a row of the category's leaders whose season
// (its year and league letters, "A", "N" or "" for both) came before the record books of
// 1960 gave its figure; empty for every other row.
std::string unofficialNote(const LeaderCategory& category, std::string_view year,
                           std::string_view leagues);

// The note of a row of award `award` (a code of awardKinds()): its category's, or empty.
std::string unofficialNoteOfAward(std::string_view award, std::string_view year,
                                  std::string_view leagues);

// The note of a season's lead in the category of figure column `column`
// ("runs_batted_in"), or empty; `leagues` as unofficialNote's.
std::string unofficialNoteOfColumn(std::string_view column, std::string_view year,
                                   std::string_view leagues);

// Whether the category's caveat, under a printed list, speaks of the row (caveatConcerns).
bool caveatConcernsRow(const LeaderCategory& category, const RowFacts& facts);

// The note of a career total of the figure column `column` ("runs_batted_in"): a career
// may count seasons before the figure was official, so a category that some seasons did
// not keep says so on every career row; empty for the others.
std::string careerNote(std::string_view column);

}  // namespace qv
