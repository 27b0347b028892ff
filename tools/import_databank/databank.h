// The parts of the Baseball Databank extract that the import reads, as plain records.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/leader_categories.h"

namespace qv::tools {

struct Person {
  std::string firstName;
  std::string lastName;
};

// Where and when a person was born and died, and how he batted and threw; empty where the
// databank does not know.
struct Biography {
  std::string birthYear, birthCity, birthState, birthCountry;
  std::string deathYear, deathCity, deathState, deathCountry;
  std::string bats, throws;  // "R", "L" or "B" (both)
};

struct TeamSeason {
  std::string league;     // "AL", "NL", ...
  std::string name;       // "New York Yankees"
  std::string franchise;  // the franchise it belongs to (Teams.csv franchID): "NYY"
  int games = 0;
  int wins = 0, losses = 0;
  bool wonPennant = false;  // the league's champion (Teams.csv LgWin "Y")
};

// One stint (team spell) of a player in one season.
struct BattingStint {
  std::string playerId;
  int year = 0;
  int stint = 0;
  std::string teamId;
  std::string league;
  int games = 0, atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0;
  int runs = 0, doubles = 0, triples = 0, stolenBases = 0;
  int walks = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
  std::vector<int> figures;  // the columns the leader categories sum (figureColumns)
  // Whether the databank gives them: the early seasons have no runs batted in and no stolen
  // bases, which count as 0 in a sum but show as none.
  bool runsBattedInGiven = true, stolenBasesGiven = true;
};

struct PitchingStint {
  std::string playerId;
  int year = 0;
  int stint = 0;
  std::string teamId;
  std::string league;
  int games = 0, wins = 0, losses = 0, shutouts = 0, completeGames = 0;
  int outsPitched = 0, earnedRuns = 0, strikeouts = 0;
  int gamesStarted = 0, walks = 0;
  std::vector<int> figures;  // the columns the leader categories sum (figureColumns)
};

// Games at each fielding position of a player for one team in one season.
struct Appearance {
  std::string playerId;
  int year = 0;
  std::string teamId;
  std::string league;
  std::map<std::string, int> gamesAt;  // "P", "C", "1B", "2B", "3B", "SS", "OF"
};

struct AwardLine {
  std::string playerId;
  std::string awardId;
  int year = 0;
  std::string league;  // "AL", "NL" or "ML" (both leagues)
  std::string notes;   // the position of a Gold Glove ("1B")
};

struct HallOfFameLine {
  std::string playerId;
  int year = 0;
  bool inducted = false;
};

struct SeriesLine {
  int year = 0;
  std::string round;
  std::string winnerId, winnerLeague, loserId, loserLeague;
  int wins = 0, losses = 0, ties = 0;
};

struct Databank {
  std::map<std::string, Person> people;                     // by playerID
  std::map<std::string, Biography> biographies;             // by playerID
  std::map<std::pair<int, std::string>, TeamSeason> teams;  // by (year, teamID)
  std::map<std::string, std::string> franchises;            // the franchise's name by franchID
  std::vector<BattingStint> batting;
  std::vector<PitchingStint> pitching;
  std::vector<Appearance> appearances;
  std::vector<AwardLine> awards;
  std::vector<HallOfFameLine> hallOfFame;
  std::vector<SeriesLine> series;

  // The team season; a missing one is an error (std::runtime_error).
  const TeamSeason& team(int year, const std::string& teamId) const;
  const Person& person(const std::string& playerId) const;
};

// The columns of the databank's table that the leader categories name (kLeaderCategories),
// each once, in the order they are first named: what a stint's `figures` hold.
std::vector<std::string> figureColumns(StatisticsTable table);

// Reads the CSV tables of the extract in `directory`.
Databank loadDatabank(const std::filesystem::path& directory);

}  // namespace qv::tools
