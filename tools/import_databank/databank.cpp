// Reading the databank's CSV tables into plain records.
#include "import_databank/databank.h"

#include <algorithm>
#include <stdexcept>

#include "common/table_io.h"

namespace qv::tools {

namespace {

// Named access to the fields of one CSV row; empty numbers count as 0.
struct RowReader {
  const Table& table;
  const std::vector<std::string>* row = nullptr;

  const std::string& text(std::string_view column) const { return (*row)[table.column(column)]; }
  int number(std::string_view column) const {
    const std::string& value = text(column);
    return value.empty() ? 0 : std::stoi(value);
  }
};

// The values of `columns`, in their order.
std::vector<int> numbersOf(const RowReader& r, const std::vector<std::string>& columns) {
  std::vector<int> numbers;
  numbers.reserve(columns.size());
  for (const std::string& column : columns) numbers.push_back(r.number(column));
  return numbers;
}

template <typename Record, typename Convert>
std::vector<Record> recordsOf(const std::filesystem::path& path, Convert convert) {
  const Table table = readCsv(path);
  std::vector<Record> records;
  records.reserve(table.rows.size());
  for (const auto& row : table.rows) records.push_back(convert(RowReader{table, &row}));
  return records;
}

BattingStint battingStintOf(const RowReader& r, const std::vector<std::string>& figures) {
  BattingStint s;
  s.playerId = r.text("playerID");
  s.year = r.number("yearID");
  s.stint = r.number("stint");
  s.teamId = r.text("teamID");
  s.league = r.text("lgID");
  s.games = r.number("G");
  s.atBats = r.number("AB");
  s.hits = r.number("H");
  s.homeRuns = r.number("HR");
  s.runsBattedIn = r.number("RBI");
  s.runs = r.number("R");
  s.doubles = r.number("X2B");
  s.triples = r.number("X3B");
  s.stolenBases = r.number("SB");
  s.walks = r.number("BB");
  s.hitByPitch = r.number("HBP");
  s.sacrificeHits = r.number("SH");
  s.sacrificeFlies = r.number("SF");
  s.figures = numbersOf(r, figures);
  s.runsBattedInGiven = !r.text("RBI").empty();
  s.stolenBasesGiven = !r.text("SB").empty();
  return s;
}

PitchingStint pitchingStintOf(const RowReader& r, const std::vector<std::string>& figures) {
  PitchingStint s;
  s.playerId = r.text("playerID");
  s.year = r.number("yearID");
  s.stint = r.number("stint");
  s.teamId = r.text("teamID");
  s.league = r.text("lgID");
  s.games = r.number("G");
  s.wins = r.number("W");
  s.losses = r.number("L");
  s.shutouts = r.number("SHO");
  s.completeGames = r.number("CG");
  s.outsPitched = r.number("IPouts");
  s.earnedRuns = r.number("ER");
  s.strikeouts = r.number("SO");
  s.gamesStarted = r.number("GS");
  s.walks = r.number("BB");
  s.figures = numbersOf(r, figures);
  return s;
}

Appearance appearanceOf(const RowReader& r) {
  Appearance a;
  a.playerId = r.text("playerID");
  a.year = r.number("yearID");
  a.teamId = r.text("teamID");
  a.league = r.text("lgID");
  a.gamesAt = {{"P", r.number("G_p")},   {"C", r.number("G_c")},   {"1B", r.number("G_1b")},
               {"2B", r.number("G_2b")}, {"3B", r.number("G_3b")}, {"SS", r.number("G_ss")},
               {"OF", r.number("G_of")}};
  return a;
}

AwardLine awardLineOf(const RowReader& r) {
  return {r.text("playerID"), r.text("awardID"), r.number("yearID"), r.text("lgID"),
          r.text("notes")};
}

HallOfFameLine hallOfFameLineOf(const RowReader& r) {
  return {r.text("playerID"), r.number("yearID"), r.text("inducted") == "Y"};
}

SeriesLine seriesLineOf(const RowReader& r) {
  return {r.number("yearID"),   r.text("round"),       r.text("teamIDwinner"),
          r.text("lgIDwinner"), r.text("teamIDloser"), r.text("lgIDloser"),
          r.number("wins"),     r.number("losses"),    r.number("ties")};
}

}  // namespace

std::vector<std::string> figureColumns(StatisticsTable table) {
  std::vector<std::string> columns;
  for (const LeaderCategory& category : kLeaderCategories) {
    if (category.table != table)
      continue;
    const auto add = [&columns](const auto& terms) {
      for (const ColumnTerm& term : terms) {
        const std::string column(term.column);
        if (!column.empty() && std::find(columns.begin(), columns.end(), column) == columns.end())
          columns.push_back(column);
      }
    };
    add(category.columns);
    add(category.per);
  }
  return columns;
}

const TeamSeason& Databank::team(int year, const std::string& teamId) const {
  const auto found = teams.find({year, teamId});
  if (found == teams.end())
    throw std::runtime_error("no team " + teamId + " in " + std::to_string(year));
  return found->second;
}

const Person& Databank::person(const std::string& playerId) const {
  const auto found = people.find(playerId);
  if (found == people.end())
    throw std::runtime_error("no person " + playerId);
  return found->second;
}

Databank loadDatabank(const std::filesystem::path& directory) {
  Databank databank;
  {
    const Table people = readCsv(directory / "People.csv");
    for (const auto& row : people.rows) {
      const RowReader r{people, &row};
      databank.people[r.text("playerID")] = {r.text("nameFirst"), r.text("nameLast")};
      databank.biographies[r.text("playerID")] = {
          r.text("birthYear"), r.text("birthCity"), r.text("birthState"), r.text("birthCountry"),
          r.text("deathYear"), r.text("deathCity"), r.text("deathState"), r.text("deathCountry"),
          r.text("bats"),      r.text("throws")};
    }
  }
  {
    const Table teams = readCsv(directory / "Teams.csv");
    for (const auto& row : teams.rows) {
      const RowReader r{teams, &row};
      databank.teams[{r.number("yearID"), r.text("teamID")}] = {
          r.text("lgID"), r.text("name"), r.text("franchID"),    r.number("G"),
          r.number("W"),  r.number("L"),  r.text("LgWin") == "Y"};
    }
  }
  {
    const Table franchises = readCsv(directory / "TeamsFranchises.csv");
    for (const auto& row : franchises.rows) {
      const RowReader r{franchises, &row};
      databank.franchises[r.text("franchID")] = r.text("franchName");
    }
  }
  const std::vector<std::string> battingFigures = figureColumns(StatisticsTable::Batting);
  databank.batting = recordsOf<BattingStint>(directory / "Batting.csv", [&](const RowReader& r) {
    return battingStintOf(r, battingFigures);
  });
  const std::vector<std::string> pitchingFigures = figureColumns(StatisticsTable::Pitching);
  databank.pitching = recordsOf<PitchingStint>(directory / "Pitching.csv", [&](const RowReader& r) {
    return pitchingStintOf(r, pitchingFigures);
  });
  databank.appearances = recordsOf<Appearance>(directory / "Appearances.csv", appearanceOf);
  databank.awards = recordsOf<AwardLine>(directory / "AwardsPlayers.csv", awardLineOf);
  databank.hallOfFame = recordsOf<HallOfFameLine>(directory / "HallOfFame.csv", hallOfFameLineOf);
  databank.series = recordsOf<SeriesLine>(directory / "SeriesPost.csv", seriesLineOf);
  return databank;
}

}  // namespace qv::tools
