// The names of the printable lists, and the titles and order the menus give them.
#include "printing/list_names.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace qv {

namespace {
struct ListName {
  std::string_view name;
  ItemAction shows;
};

using enum CatalogueList;

constexpr ListName kListNames[] = {
    {"world-series", MenuAction::WorldSeriesResults},
    {"ws-mvp", WorldSeriesMvps},
    {"perfect-games", MenuAction::PerfectGames},
    {"hall-of-fame", HallOfFame},
    {"nl-mvp", NationalMvp},
    {"nl-rookie", NationalRookie},
    {"nl-cy-young", NationalCyYoung},
    {"nl-batting", NationalBatting},
    {"nl-rbi", NationalRbi},
    {"nl-home-runs", NationalHomeRuns},
    {"nl-era", NationalEra},
    {"al-mvp", AmericanMvp},
    {"al-rookie", AmericanRookie},
    {"al-cy-young", AmericanCyYoung},
    {"al-batting", AmericanBatting},
    {"al-rbi", AmericanRbi},
    {"al-home-runs", AmericanHomeRuns},
    {"al-era", AmericanEra},
    {"leaders", MenuAction::AllTimeLeaders},
    {"career-home-runs", CareerHomeRuns},
    {"most-rbi", MostRbiPerYear},
    {"most-home-runs", MostHomeRunsPerYear},
    {"highest-average", HighestAveragePerYear},
};

bool sameAction(const ItemAction& a, const ItemAction& b) {
  return a.kind == b.kind && (a.kind != MenuAction::AwardList || a.list == b.list);
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "AMERICAN LEAGUE" as "American League".
std::string capitalisedWords(std::string_view capitals) {
  std::string words(capitals);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && words[i - 1] != ' ')
      words[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[i])));
  }
  return words;
}

// The item's caption without its key part, and the league of its column where the menu
// shows one.
std::string titleOf(const BuiltInMenuItem& item) {
  std::string title(trimmed(item.label.substr(kMenuKeyPartLength)));
  if (const std::string_view column = columnCaptionOf(item); !column.empty())
    title += ", " + capitalisedWords(column);
  return title;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replaced = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replaced});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}
}  // namespace

std::vector<PrintableList> printableLists() {
  std::vector<PrintableList> lists;
  for (const BuiltInMenuItem& item : builtInMenuItems()) {
    for (const ListName& named : kListNames) {
      if (sameAction(named.shows, item.action))
        lists.push_back({named.name, named.shows, titleOf(item)});
    }
  }
  return lists;
}

std::optional<PrintableList> findPrintableList(std::string_view name) {
  for (PrintableList& list : printableLists()) {
    if (list.name == name)
      return list;
  }
  return std::nullopt;
}

std::vector<std::string_view> closestListNames(std::string_view name) {
  std::string lowered(name);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto distance = [&lowered](std::string_view candidate) {
    return candidate.starts_with(lowered) ? 0 : editDistance(lowered, candidate);
  };
  std::size_t nearest = std::string_view::npos;
  for (const ListName& named : kListNames) nearest = std::min(nearest, distance(named.name));
  std::vector<std::string_view> closest;
  for (const ListName& named : kListNames) {
    if (distance(named.name) == nearest)
      closest.push_back(named.name);
  }
  return closest;
}

}  // namespace qv
