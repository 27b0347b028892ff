// Names, leagues and clubs of the printed rows.
#include "printing/printed_rows.h"

#include <algorithm>

#include "screen/cp437.h"

namespace qv {

namespace {
// Printable ASCII is the same in code page 437 and in UTF-8, and most of the data is that.
bool isPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}
}  // namespace

std::string asUtf8(std::string_view cp437) {
  return isPlainAscii(cp437) ? std::string(cp437) : cp437ToUtf8(cp437);
}

std::string trimmedUtf8(std::string_view cp437) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t first = 0;
  std::size_t end = cp437.size();
  while (first < end && isBlank(cp437[first])) ++first;
  while (end > first && isBlank(cp437[end - 1])) --end;
  return asUtf8(cp437.substr(first, end - first));
}

std::string cp437Of(std::string_view utf8) {
  if (isPlainAscii(utf8))
    return std::string(utf8);
  const std::optional<std::u32string> characters = utf8Decoded(utf8);
  if (!characters)
    return std::string(utf8);
  std::string codes;
  for (const char32_t c : *characters) codes += static_cast<char>(cp437CodeOf(c));
  return codes;
}

std::string leagueOf(std::string_view letter) {
  if (letter == "A")
    return "AL";
  if (letter == "N")
    return "NL";
  // Another letter is no league the program knows: it prints as it is.
  return letter.empty() ? "ML" : std::string(letter);
}

std::string otherLeague(std::string_view letter) {
  if (letter == "A")
    return "N";
  if (letter == "N")
    return "A";
  return "";
}

PlayerNames playerNames(const Honours& honours, std::string_view id, std::string shownFirst,
                        std::string shownLast) {
  if (const HonoursPlayer* player = playerOf(honours, id))
    return {std::string(id), std::string(player->firstName), std::string(player->lastName)};
  return {std::string(id), std::move(shownFirst), std::move(shownLast)};
}

PlayerNames awardPlayer(const Honours& honours, char awardCode, std::string_view year,
                        std::string_view league, std::string_view shownLast,
                        std::string_view shownFirst) {
  const std::string last = trimmedUtf8(shownLast);
  const std::string first = trimmedUtf8(shownFirst);
  const auto found = honours.awardPlayers.find(
      awardKey(awardCode, trimmedUtf8(year), trimmedUtf8(league), last, first));
  const std::string_view id =
      found == honours.awardPlayers.end() ? std::string_view() : found->second;
  return playerNames(honours, id, first, last);
}

PrintedRow awardRow(RowFields shown, const PlayerNames& player, std::string year,
                    std::string league, std::string team, std::string_view award,
                    std::optional<std::string> figure) {
  PrintedRow row;
  row.shown = std::move(shown);
  row.values = {year, leagueOf(league),  player.playerId, player.firstName, player.lastName,
                team, std::string(award)};
  if (figure)
    row.values.push_back(std::move(*figure));
  row.facts = {std::move(year), std::move(league), {}, award, player.playerId};
  if (!team.empty())
    row.facts.teams.push_back(std::move(team));
  return row;
}

std::optional<std::string> figureOf(const std::vector<std::string_view>& columns,
                                    std::string figure) {
  constexpr std::size_t kColumnsBeforeTheFigure = 7;  // year to award
  if (columns.size() <= kColumnsBeforeTheFigure)
    return std::nullopt;
  return figure;
}

}  // namespace qv
