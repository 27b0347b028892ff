// Reading the hand-kept tables; each row names its source, which the import does not need.
#include "import_databank/hand_facts.h"

#include <algorithm>
#include <stdexcept>

#include "common/table_io.h"

namespace qv::tools {

namespace {

// Calls `take` with a field getter for every row of the table.
template <typename Take>
void forEachRow(const std::filesystem::path& path, Take take) {
  const Table table = readTsv(path);
  for (const auto& row : table.rows)
    take([&](std::string_view column) -> const std::string& { return row[table.column(column)]; });
}

// ".385": a point and three digits.
bool isAverageText(const std::string& text) {
  return text.size() == 4 && text[0] == '.' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

HandFacts loadHandFacts(const std::filesystem::path& handDirectory) {
  HandFacts facts;
  forEachRow(handDirectory / "team_nicknames.tsv", [&](auto field) {
    facts.nicknameShortForms[field("nickname")] = field("short_form");
  });
  forEachRow(handDirectory / "city_short_forms.tsv",
             [&](auto field) { facts.cityShortForms[field("city")] = field("short_form"); });
  forEachRow(handDirectory / "player_names.tsv", [&](auto field) {
    facts.playerNames[field("player_id")] = {field("first_name"), field("last_name")};
  });
  forEachRow(handDirectory / "batting_title_corrections.tsv", [&](auto field) {
    const std::string& average = field("official_average");
    if (!average.empty() && !isAverageText(average))
      throw std::runtime_error(
          "batting_title_corrections.tsv: an average is written \".385\", not " + average);
    facts.battingTitleCorrections.push_back(
        {std::stoi(field("year")), field("league"), field("player_id"), average});
  });
  forEachRow(handDirectory / "world_series_ties.tsv", [&](auto field) {
    facts.worldSeriesTies[std::stoi(field("year"))] = std::stoi(field("ties"));
  });
  forEachRow(handDirectory / "hall_of_fame_dropped.tsv", [&](auto field) {
    facts.droppedHallOfFameLines.insert({field("player_id"), std::stoi(field("year"))});
  });
  forEachRow(handDirectory / "perfect_games.tsv", [&](auto field) {
    facts.perfectGames.push_back({std::stoi(field("year")), field("player_id"), field("team_id"),
                                  field("opponent_id"), field("score"), field("mark")});
  });
  return facts;
}

}  // namespace qv::tools
