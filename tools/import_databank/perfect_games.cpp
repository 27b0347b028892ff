// The perfect games table: hand-kept games, names and clubs from the databank.
#include <stdexcept>

#include "import_databank/display_text.h"
#include "import_databank/text_tables.h"

namespace qv::tools {

namespace {

// The room each item has before the next column of the table (the program's field widths),
// less the blank that keeps a name or the clubs apart from the next item.
constexpr std::size_t kYearRoom = kPerfectGamesFieldWidths[0];
constexpr std::size_t kLastNameRoom = kPerfectGamesFieldWidths[1] - 1;
constexpr std::size_t kFirstNameRoom = kPerfectGamesFieldWidths[2] - 1;
constexpr std::size_t kClubsRoom = kPerfectGamesFieldWidths[3] - 1;
constexpr std::size_t kScoreRoom = kPerfectGamesFieldWidths[4];

std::string within(const std::string& text, std::size_t room, const std::string& what) {
  if (displayWidth(text) > room)
    throw std::runtime_error("perfect games: " + what + " \"" + text + "\" exceeds " +
                             std::to_string(room) + " characters");
  return text;
}

// "Boston vs. Philadelphia"; short city forms where the full ones do not fit.
std::string clubsOf(const ImportSources& sources, const PerfectGame& game) {
  const std::string pitcherCity =
      cityOf(sources.facts, sources.databank.team(game.year, game.teamId).name);
  const std::string opponentCity =
      cityOf(sources.facts, sources.databank.team(game.year, game.opponentId).name);
  const std::string full = pitcherCity + " vs. " + opponentCity;
  if (displayWidth(full) <= kClubsRoom)
    return full;
  auto shortCity = [&](const std::string& city) {
    const auto found = sources.facts.cityShortForms.find(city);
    return found != sources.facts.cityShortForms.end() ? found->second : city;
  };
  // Shorten the opponent first, so the pitcher's own club keeps its name where it can.
  const std::string opponentShortened = pitcherCity + " vs. " + shortCity(opponentCity);
  if (displayWidth(opponentShortened) <= kClubsRoom)
    return opponentShortened;
  return within(shortCity(pitcherCity) + " vs. " + shortCity(opponentCity), kClubsRoom,
                "the clubs");
}

// A hand-kept game whose pitcher did not pitch for that club that year is a typing error.
void checkPitcher(const ImportSources& sources, const PerfectGame& game) {
  for (const PitchingStint& s : sources.databank.pitching)
    if (s.playerId == game.playerId && s.year == game.year && s.teamId == game.teamId)
      return;
  throw std::runtime_error(std::string(kPerfectGamesTable) + ": the data holds no " +
                           std::to_string(game.year) + " games of " + game.playerId + " for " +
                           game.teamId);
}

}  // namespace

Table perfectGamesTable(const ImportSources& sources) {
  Table table{{"year", "last_name", "first_name", "clubs", "score", "league", "player_id",
               "team_id", "opponent_id"},
              {}};
  for (const PerfectGame& game : sources.facts.perfectGames) {
    checkPitcher(sources, game);
    const Person name = displayName(sources.databank, sources.facts, game.playerId);
    const std::string lastName =
        game.mark.empty() ? name.lastName : name.lastName + " " + game.mark;
    const std::string& league = sources.databank.team(game.year, game.teamId).league;
    table.rows.push_back({within(std::to_string(game.year), kYearRoom, "the year"),
                          within(lastName, kLastNameRoom, "the last name"),
                          within(name.firstName, kFirstNameRoom, "the first name"),
                          clubsOf(sources, game), within(game.score, kScoreRoom, "the score"),
                          league.substr(0, 1), game.playerId, game.teamId, game.opponentId});
  }
  return table;
}

}  // namespace qv::tools
