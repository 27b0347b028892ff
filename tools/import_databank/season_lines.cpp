// Gathering each player's stints into one line per club and season, and putting the record
// books' figures of a season line in place of the databank's.
#include "import_databank/season_lines.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "import_databank/career_totals.h"

namespace qv::tools {

namespace {

// The columns of a line, in the order of the card: the name a correction gives, the field,
// and the databank's column it sums.
struct BattingColumn {
  const char* name;
  int BattingStint::*field;
  std::string_view databank;
};
struct PitchingColumn {
  const char* name;
  int PitchingStint::*field;
  std::string_view databank;
};

constexpr BattingColumn kBattingColumns[] = {
    {"games", &BattingStint::games, "G"},
    {"at_bats", &BattingStint::atBats, "AB"},
    {"runs", &BattingStint::runs, "R"},
    {"hits", &BattingStint::hits, "H"},
    {"doubles", &BattingStint::doubles, "X2B"},
    {"triples", &BattingStint::triples, "X3B"},
    {"home_runs", &BattingStint::homeRuns, "HR"},
    {"runs_batted_in", &BattingStint::runsBattedIn, "RBI"},
    {"stolen_bases", &BattingStint::stolenBases, "SB"},
    {"walks", &BattingStint::walks, "BB"},
};
constexpr PitchingColumn kPitchingColumns[] = {
    {"games_pitched", &PitchingStint::games, "G"},
    {"games_started", &PitchingStint::gamesStarted, "GS"},
    {"complete_games", &PitchingStint::completeGames, "CG"},
    {"wins", &PitchingStint::wins, "W"},
    {"losses", &PitchingStint::losses, "L"},
    {"outs_pitched", &PitchingStint::outsPitched, "IPouts"},
    {"strikeouts", &PitchingStint::strikeouts, "SO"},
    {"walks_allowed", &PitchingStint::walks, "BB"},
    {"shutouts", &PitchingStint::shutouts, "SHO"},
    {"earned_runs", &PitchingStint::earnedRuns, "ER"},
};

constexpr std::string_view kRbi = "runs_batted_in", kSb = "stolen_bases";

// Whether the line gives the figure of `column`: the early seasons have no runs batted in and
// no stolen bases.
bool givesFigure(const SeasonLine& line, std::string_view column) {
  return (column != kRbi || line.batting.runsBattedInGiven) &&
         (column != kSb || line.batting.stolenBasesGiven);
}

using LineKey =
    std::tuple<std::string, int, std::string, std::string>;  // player, year, league, club

// The line of the stint's club, made when it is the first stint seen there.
template <typename Stint>
SeasonLine& lineOf(std::map<LineKey, SeasonLine>& lines, const Stint& s) {
  auto [entry, fresh] = lines.try_emplace({s.playerId, s.year, s.league, s.teamId});
  SeasonLine& line = entry->second;
  if (fresh) {
    line.playerId = s.playerId;
    line.year = s.year;
    line.league = s.league;
    line.teamId = s.teamId;
    line.firstStint = s.stint;
    line.batting.runsBattedInGiven = line.batting.stolenBasesGiven = false;
  }
  line.firstStint = std::min(line.firstStint, s.stint);
  return line;
}

void applyCorrection(const SeasonLineCorrection& c, std::vector<SeasonLine>& lines) {
  const std::string table = kSeasonLineCorrectionsTable;
  const auto line = std::find_if(lines.begin(), lines.end(), [&](const SeasonLine& l) {
    return l.playerId == c.playerId && l.year == c.year && l.teamId == c.teamId;
  });
  if (line == lines.end())
    throw std::runtime_error(table + ": the data holds no " + std::to_string(c.year) + " line of " +
                             c.playerId + " for " + c.teamId);
  const auto noLine = [&](const char* kind) {
    return std::runtime_error(table + ": " + c.playerId + " has no " + kind + " line for " +
                              c.teamId + " in " + std::to_string(c.year));
  };
  for (const BattingColumn& column : kBattingColumns)
    if (c.column == column.name) {
      if (!line->batted)
        throw noLine("batting");
      line->batting.*column.field = c.officialFigure;
      line->batting.runsBattedInGiven = line->batting.runsBattedInGiven || column.name == kRbi;
      line->batting.stolenBasesGiven = line->batting.stolenBasesGiven || column.name == kSb;
      return;
    }
  for (const PitchingColumn& column : kPitchingColumns)
    if (c.column == column.name) {
      if (!line->pitched)
        throw noLine("pitching");
      line->pitching.*column.field = c.officialFigure;
      return;
    }
  throw std::runtime_error(table + ": no column " + c.column + " of the season lines");
}

}  // namespace

int lineFigure(const SeasonLine& line, StatisticsTable table, std::string_view databankColumn) {
  if (table == StatisticsTable::Batting) {
    for (const BattingColumn& column : kBattingColumns)
      if (column.databank == databankColumn)
        return line.batting.*column.field;
  } else {
    for (const PitchingColumn& column : kPitchingColumns)
      if (column.databank == databankColumn)
        return line.pitching.*column.field;
  }
  throw std::logic_error("the season lines keep no column " + std::string(databankColumn));
}

std::set<std::string> playersWithCards(const ImportSources& sources,
                                       const std::set<std::string>& named) {
  std::set<std::string> players = named;
  for (const BattingSeason& s : sources.batting) players.insert(s.totals.playerId);
  for (const PitchingSeason& s : sources.pitching) players.insert(s.totals.playerId);
  return players;
}

std::vector<SeasonLine> seasonLines(const ImportSources& sources,
                                    const std::set<std::string>& players) {
  std::map<LineKey, SeasonLine> byKey;
  const auto counts = [&](const auto& s) {
    return countsForCareers(s.league, s.year) && players.count(s.playerId);
  };
  for (const BattingStint& s : sources.databank.batting)
    if (counts(s)) {
      SeasonLine& line = lineOf(byKey, s);
      line.batted = true;
      addStint(line.batting, s);
      line.batting.runsBattedInGiven = line.batting.runsBattedInGiven || s.runsBattedInGiven;
      line.batting.stolenBasesGiven = line.batting.stolenBasesGiven || s.stolenBasesGiven;
    }
  for (const PitchingStint& s : sources.databank.pitching)
    if (counts(s)) {
      SeasonLine& line = lineOf(byKey, s);
      line.pitched = true;
      addStint(line.pitching, s);
    }
  std::vector<SeasonLine> lines;
  lines.reserve(byKey.size());
  for (auto& [key, line] : byKey) lines.push_back(std::move(line));
  std::sort(lines.begin(), lines.end(), [](const SeasonLine& a, const SeasonLine& b) {
    return std::tie(a.playerId, a.year, a.firstStint, a.league) <
           std::tie(b.playerId, b.year, b.firstStint, b.league);
  });
  for (const SeasonLineCorrection& c : sources.facts.seasonLineCorrections)
    applyCorrection(c, lines);
  return lines;
}

Table seasonLinesTable(const std::vector<SeasonLine>& lines) {
  Table table{{"player_id", "year", "league", "team_id"}, {}};
  for (const BattingColumn& column : kBattingColumns) table.columns.push_back(column.name);
  for (const PitchingColumn& column : kPitchingColumns) table.columns.push_back(column.name);
  for (const SeasonLine& line : lines) {
    std::vector<std::string> row{line.playerId, std::to_string(line.year), line.league,
                                 line.teamId};
    for (const BattingColumn& column : kBattingColumns)
      row.push_back(line.batted && givesFigure(line, column.name)
                        ? std::to_string(line.batting.*column.field)
                        : "");
    for (const PitchingColumn& column : kPitchingColumns)
      row.push_back(line.pitched ? std::to_string(line.pitching.*column.field) : "");
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace qv::tools
