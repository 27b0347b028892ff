// The kinds of award a record, a result line or a printed row holds: the award code letter of
// the records, the stable code the machine formats print and --award takes, the name the
// search results show, and the column its figure prints under. The honours of the records
// and those only the honours file keeps are rows here; a league leader category is the row of
// its own table (leader_categories.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/leader_categories.h"

namespace qv {

struct AwardKind {
  char letter;                     // the records' award code; '\0' for the honours file's alone
  std::string_view code;           // "mvp", as printed and as --award takes it
  std::string_view shownAs;        // "MOST VALUABLE PLAYER", as the search results show it
  std::string_view figure;         // the column its figure prints under; empty: none
  const LeaderCategory* category;  // the leader category it is, or nullptr
};

// Every kind: the screens' awards in the order of their menus, the honours that only the
// printing shows (the Gold Gloves), then the leader categories that only the printing shows,
// in the order of their table.
std::span<const AwardKind> awardKinds();

// The kind of award code letter `letter`, or nullptr.
const AwardKind* awardKindOfLetter(char letter);

// The kind that `name` names: its code ("cy-young", also written "cy_young"), or the name
// the search results show ("Cy Young Winner"), in any letter case; nullptr for none.
const AwardKind* awardKindNamed(std::string_view name);

// Every kind's code, in the table's order: "mvp, rookie, ..., strikeouts".
std::string awardCodesListed();

// The kind that is `category`.
const AwardKind& awardKindOf(const LeaderCategory& category);

// Whether the kind's awards are kept in the honours file alone: a printed honour, or a leader
// category no award file holds.
bool keptInHonoursFile(const AwardKind& kind);

}  // namespace qv
