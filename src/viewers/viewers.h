// The viewers the menus start: World Series results, all-time leaders, perfect games, and
// the twenty lists of the award list catalogue.
#pragma once

namespace qv {

struct Session;

enum class CatalogueList {
  WorldSeriesMvps,
  HallOfFame,
  NationalMvp,
  NationalRookie,
  NationalCyYoung,
  NationalBatting,
  NationalRbi,
  NationalHomeRuns,
  NationalEra,
  AmericanMvp,
  AmericanRookie,
  AmericanCyYoung,
  AmericanBatting,
  AmericanRbi,
  AmericanHomeRuns,
  AmericanEra,
  CareerHomeRuns,
  MostRbiPerYear,
  MostHomeRunsPerYear,
  HighestAveragePerYear,
};

// Each sets returnToMenu to Yes before it returns and never leaves "Q" in lastKey.
void showCatalogueList(Session& session, CatalogueList list);
void showWorldSeriesResults(Session& session);
void showAllTimeLeaders(Session& session);
void showPerfectGames(Session& session);

}  // namespace qv
