// Reading the hand-kept tables; each row names its source, which the import does not need.
#include "import_databank/hand_facts.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "common/table_io.h"
#include "data/leader_categories.h"

namespace qv::tools {

namespace {

// Calls `take` with a field getter for every row of the table.
template <typename Take>
void forEachRow(const std::filesystem::path& path, Take take) {
  const Table table = readTsv(path);
  for (const auto& row : table.rows)
    take([&](std::string_view column) -> const std::string& { return row[table.column(column)]; });
}

// Whether `text` has the shape of `form`, in which every '0' stands for a digit.
bool hasForm(const std::string& text, std::string_view form) {
  return text.size() == form.size() &&
         std::equal(form.begin(), form.end(), text.begin(),
                    [](char f, char c) { return f == '0' ? c >= '0' && c <= '9' : f == c; });
}

// A table of leaders the official record credits where the databank's figures give another.
// The lists it corrects are the leader categories that name it.
struct CorrectionTable {
  std::string_view file;
  std::string_view figureColumn;  // the official figure, when it differs from the databank's
  std::vector<std::string_view> figureForms;
  std::string_view example;  // of a figure, for the error a figure of another form gives
};

const CorrectionTable kCorrectionTables[] = {
    {"batting_title_corrections.tsv", "official_average", {".000"}, ".385"},
    {"era_title_corrections.tsv", "official_era", {"0.00"}, "2.45"},
    {"counting_leader_corrections.tsv", "official_figure", {"0", "00", "000"}, "104"},
    {"pitching_leader_corrections.tsv",
     "official_figure",
     {"0", "00", "000", "00.0", "000.0"},
     "27"},  // innings as "300.1"
    {"rate_leader_corrections.tsv", "official_figure", {".000", "1.000"}, ".634"},
};

// The keys of the categories that the table corrects, in the order of their table.
std::vector<std::string_view> keysCorrectedBy(std::string_view file) {
  std::vector<std::string_view> keys;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.corrections == file)
      keys.push_back(category.correctionKey);
  }
  return keys;
}

void readCorrections(const std::filesystem::path& handDirectory, const CorrectionTable& table,
                     std::vector<LeaderCorrection>& corrections) {
  const std::string file(table.file);
  const std::vector<std::string_view> keys = keysCorrectedBy(table.file);
  std::string named;
  for (const std::string_view key : keys) named += (named.empty() ? "" : ", ") + std::string(key);
  forEachRow(handDirectory / file, [&](auto field) {
    // A table of one category's corrections has no column that says which.
    const std::string award = keys.size() == 1 ? std::string(keys.front()) : field("award");
    if (std::find(keys.begin(), keys.end(), award) == keys.end())
      throw std::runtime_error(file + ": the award is one of " + named + ", not " + award);
    const std::string& league = field("league");
    if (league != "AL" && league != "NL")
      throw std::runtime_error(file + ": the league is AL or NL, not " + league);
    const std::string& figure = field(table.figureColumn);
    const auto& forms = table.figureForms;
    if (!figure.empty() && std::none_of(forms.begin(), forms.end(), [&](std::string_view form) {
          return hasForm(figure, form);
        }))
      throw std::runtime_error(file + ": a figure is written like \"" + std::string(table.example) +
                               "\", not " + figure);
    corrections.push_back(
        {std::stoi(field("year")), league, award, field("player_id"), figure, file});
  });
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
    if (field("commonly_used") == "yes")
      facts.commonlyUsedNames.insert(field("player_id"));
  });
  for (const CorrectionTable& table : kCorrectionTables)
    readCorrections(handDirectory, table, facts.leaderCorrections);
  for (const LeaderCategory& category : kLeaderCategories) {
    const bool read =
        std::any_of(std::begin(kCorrectionTables), std::end(kCorrectionTables),
                    [&](const CorrectionTable& t) { return t.file == category.corrections; });
    if (!category.corrections.empty() && !read)
      throw std::logic_error("no table of corrections is called " +
                             std::string(category.corrections));
  }
  forEachRow(handDirectory / kCareerCorrectionsTable, [&](auto field) {
    facts.careerCorrections.push_back(
        {field("category"), field("player_id"), field("official_figure")});
  });
  forEachRow(handDirectory / kSeasonLineCorrectionsTable, [&](auto field) {
    facts.seasonLineCorrections.push_back({field("player_id"), std::stoi(field("year")),
                                           field("team_id"), field("column"),
                                           std::stoi(field("official_figure"))});
  });
  forEachRow(handDirectory / "world_series_ties.tsv", [&](auto field) {
    facts.worldSeriesTies[std::stoi(field("year"))] = std::stoi(field("ties"));
  });
  forEachRow(handDirectory / "hall_of_fame_dropped.tsv", [&](auto field) {
    facts.droppedHallOfFameLines.insert({field("player_id"), std::stoi(field("year"))});
  });
  forEachRow(handDirectory / kPerfectGamesTable, [&](auto field) {
    facts.perfectGames.push_back({std::stoi(field("year")), field("player_id"), field("team_id"),
                                  field("opponent_id"), field("score"), field("mark")});
  });
  return facts;
}

}  // namespace qv::tools
