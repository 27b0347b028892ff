// The text data files of the viewer tests: World Series results, the all-time leaders text
// and the perfect games table, each of a given number of entries.
#pragma once

#include <string>

namespace qv::testing {

// World Series entries for the years 1903 on, each on its own line; the seventh field is
// never shown.
inline std::string seriesEntries(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    const std::string year = std::to_string(1903 + k);
    text += year + ",WINNER" + year + ",CLUB,LOSER" + year + ",CLUB,4-" + std::to_string(k % 4) +
            ",HIDDEN\r\n";
  }
  return text;
}

// Leader lines in quotes, so that they keep their leading blanks and commas.
inline std::string leaderText(int lines) {
  std::string text;
  for (int k = 1; k <= lines; ++k) {
    const std::string number = std::to_string(k / 10) + std::to_string(k % 10);
    text += "\"  " + number + ". HOME RUNS, CAREER   PLAYER " + number + "   " +
            std::to_string(700 - k) + "\"\r\n";
  }
  return text;
}

// Perfect games: year, last name, first name, clubs, score and a sixth item that is never
// shown.
inline std::string perfectGames(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    const std::string number = std::to_string(k / 10) + std::to_string(k % 10);
    text += std::to_string(1900 + k) + ",Pitcher" + number + ",First" + number +
            ",Home club vs Visitors,\"1-0\",HIDDEN\r\n";
  }
  return text;
}

}  // namespace qv::testing
