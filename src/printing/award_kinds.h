// The kinds of award the printed rows carry: the award code letter of the records, the
// stable code the machine formats print and --award takes, the name the search results
// show, and what the figure of a record holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

struct AwardKind {
  char letter;               // the record's award code; '\0' for the honours file's rows
  std::string_view code;     // "mvp", as printed and as --award takes it
  std::string_view shownAs;  // for the honours file's rows, as the printed search shows it
  std::string_view figure;   // the column its figure is printed under; empty: none
};

inline constexpr std::array<AwardKind, 12> kAwardKinds{{
    {'M', "mvp", "", ""},
    {'R', "rookie", "", "position"},
    {'C', "cy-young", "", ""},
    {'B', "batting", "", "batting_average"},
    {'I', "rbi", "", "runs_batted_in"},
    {'H', "home-runs", "", "home_runs"},
    {'E', "era", "", "earned_run_average"},
    {'F', "hall-of-fame", "", ""},
    {'A', "career-home-runs", "", "career_home_runs"},
    {'W', "ws-mvp", "", ""},
    {'\0', "wins", "WINS LEADER", "wins"},
    {'\0', "strikeouts", "STRIKEOUT LEADER", "strikeouts"},
}};

// As the search results show the award: "MOST VALUABLE PLAYER" (the screen's own name).
std::string shownAwardName(const AwardKind& kind);

// The kind of award code letter `letter`, or nullptr.
const AwardKind* awardKindOfLetter(char letter);

// The kind that `name` names: its code ("cy-young", also written "cy_young"), or the name
// the search results show ("Cy Young Winner"), in any letter case; nullptr for none.
const AwardKind* awardKindNamed(std::string_view name);

}  // namespace qv
