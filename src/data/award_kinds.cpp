// The table of award kinds, made at compile time from the screens' honours, the honours only
// the printing shows and the leader categories.
#include "data/award_kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "data/letter_case.h"

namespace qv {

namespace {
// An award of the screens' lists: the facts of an honour, or a leader category by its code,
// whose facts are those of its own table.
struct ScreensAward {
  AwardKind honour;
  std::string_view category;
};

constexpr ScreensAward honour(char letter, std::string_view code, std::string_view shownAs,
                              std::string_view figure) {
  return {{letter, code, shownAs, figure, nullptr}, {}};
}

constexpr ScreensAward leaders(std::string_view category) {
  return {{}, category};
}

// In the order of the menus that show them.
constexpr ScreensAward kScreensAwards[] = {
    honour('M', "mvp", "MOST VALUABLE PLAYER", ""),
    honour('R', "rookie", "ROOKIE OF THE YEAR", "position"),
    honour('C', "cy-young", "CY YOUNG WINNER", ""),
    leaders("batting"),
    leaders("rbi"),
    leaders("home-runs"),
    leaders("era"),
    honour('F', "hall-of-fame", "HALL OF FAME", ""),
    honour('A', "career-home-runs", "ALL TIME H.R.'s", "career_home_runs"),
    honour('W', "ws-mvp", "WORLD SERIES MVP", ""),
};

// The honours that only the printing shows, kept in the honours file: no award file holds
// them and no leader category is one of them.
constexpr AwardKind kPrintedHonours[] = {
    {'\0', "gold-glove", "GOLD GLOVE", "position", nullptr},
};

constexpr AwardKind kindOf(const LeaderCategory& category) {
  return {category.letter, category.code, category.shownAs, category.column, &category};
}

constexpr bool amongTheScreens(const LeaderCategory& category) {
  return std::any_of(std::begin(kScreensAwards), std::end(kScreensAwards),
                     [&](const ScreensAward& award) { return award.category == category.code; });
}

constexpr std::size_t kPrintingOnlyCategories = static_cast<std::size_t>(
    std::count_if(std::begin(kLeaderCategories), std::end(kLeaderCategories),
                  [](const LeaderCategory& category) { return !amongTheScreens(category); }));

constexpr auto kAwardKinds = [] {
  std::array<AwardKind,
             std::size(kScreensAwards) + std::size(kPrintedHonours) + kPrintingOnlyCategories>
      kinds{};
  std::size_t next = 0;
  for (const ScreensAward& award : kScreensAwards)
    kinds[next++] =
        award.category.empty() ? award.honour : kindOf(*leaderCategoryCoded(award.category));
  for (const AwardKind& honour : kPrintedHonours) kinds[next++] = honour;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (!amongTheScreens(category))
      kinds[next++] = kindOf(category);
  }
  return kinds;
}();

// A category that a screen shows has records of its own letter, and only those.
static_assert(std::all_of(std::begin(kLeaderCategories), std::end(kLeaderCategories),
                          [](const LeaderCategory& category) {
                            return amongTheScreens(category) == !keptInHonoursFile(category);
                          }),
              "the screens' awards name every category of the award files, and no other");
// (Compared by code, not by a category's address: a sanitizer build cannot compare that to
// null at compile time.)
static_assert(std::all_of(std::begin(kScreensAwards), std::end(kScreensAwards),
                          [](const ScreensAward& award) {
                            return award.category.empty() ||
                                   std::any_of(std::begin(kLeaderCategories),
                                               std::end(kLeaderCategories),
                                               [&](const LeaderCategory& category) {
                                                 return category.code == award.category;
                                               });
                          }),
              "the screens' awards name leader categories of the table");

// Small letters, '_' as '-', so that "Cy_Young" and "cy-young" are one name.
bool sameName(std::string_view typed, std::string_view name) {
  return typed.size() == name.size() &&
         std::equal(typed.begin(), typed.end(), name.begin(), [](char t, char n) {
           const auto fold = [](char c) { return c == '_' ? '-' : foldedLetter(c); };
           return fold(t) == fold(n);
         });
}
}  // namespace

std::span<const AwardKind> awardKinds() {
  return kAwardKinds;
}

const AwardKind* awardKindOfLetter(char letter) {
  for (const AwardKind& kind : kAwardKinds) {
    if (kind.letter != '\0' && kind.letter == letter)
      return &kind;
  }
  return nullptr;
}

const AwardKind* awardKindNamed(std::string_view name) {
  for (const AwardKind& kind : kAwardKinds) {
    if (sameName(name, kind.code) || sameName(name, kind.shownAs))
      return &kind;
  }
  return nullptr;
}

std::string awardCodesListed() {
  std::string codes;
  for (const AwardKind& kind : kAwardKinds)
    codes += (codes.empty() ? "" : ", ") + std::string(kind.code);
  return codes;
}

bool keptInHonoursFile(const AwardKind& kind) {
  return kind.letter == '\0';
}

const AwardKind& awardKindOf(const LeaderCategory& category) {
  for (const AwardKind& kind : kAwardKinds) {
    if (kind.category == &category)
      return kind;
  }
  throw std::logic_error("a leader category is no award kind");
}

}  // namespace qv
