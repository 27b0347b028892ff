// The twenty catalogue entries and the one operation that shows any of them.
#include "viewers/list_catalogue.h"

#include "session/session.h"
#include "viewers/award_list_viewer.h"

namespace qv {

namespace {
constexpr std::string_view kAverageHeader =
    "         YEAR            PLAYER                TEAM           AVERAGE";
constexpr std::string_view kEraHeader =
    "         YEAR            PLAYER                TEAM            ERA";
constexpr std::string_view kHomeRunsHeader =
    "         YEAR            PLAYER                TEAM         HOME RUNS";
constexpr std::string_view kRbiHeader =
    "         YEAR            PLAYER                TEAM            RBI'S";
constexpr std::string_view kPositionHeader =
    "         YEAR            PLAYER                TEAM          POSITION";
constexpr std::string_view kAwardHeader =
    "                YEAR              PLAYER                 TEAM";
constexpr std::string_view kLeagueHeader =
    "         YEAR            PLAYER                LEAGUE          TEAM";
constexpr std::string_view kInductedHeader = "                 INDUCTED                  PLAYER";
constexpr std::string_view kCareerHomeRunsHeader =
    "                            PLAYER                 HOME RUNS";

constexpr std::array<int, 5> kStatisticColumns{10, 21, 31, 48, 64};
constexpr std::array<int, 5> kAwardColumns{17, 30, 40, 58, 70};

constexpr FilterField kLeague = FilterField::League;
constexpr FilterField kAwardCode = FilterField::AwardCode;
constexpr ListLayout kStandard = ListLayout::Standard;

// In the order of CatalogueList.
constexpr std::array<CatalogueEntry, 20> kCatalogue{{
    {"X012.dat",
     "* * * * W O R L D   S E R I E S   M V P ' S * * * *",
     kLeagueHeader,
     kLeague,
     'A',
     ListLayout::WorldSeriesMvp,
     {10, 21, 31, 50, 64}},
    {"X007.dat",
     "* * * * H A L L   O F   F A M E   M E M B E R S * * * *",
     kInductedHeader,
     kLeague,
     ' ',
     kStandard,
     {20, 38, 49, 62, 72}},
    {"X004.DAT", "* * * M V P---N A T I O N A L  L E A G U E * * *", kAwardHeader, kLeague, 'N',
     kStandard, kAwardColumns},
    {"X010.DAT", "* * * R O Y---N A T I O N A L  L E A G U E * * *", kPositionHeader, kLeague, 'N',
     kStandard, kStatisticColumns},
    {"X002.DAT", "* * * C Y----N A T I O N A L  L E A G U E * * *", kAwardHeader, kLeague, 'N',
     kStandard, kAwardColumns},
    {"X003.DAT", "* * B A T T I N G   C H A M P I O N S---N L * *", kAverageHeader, kLeague, 'N',
     kStandard, kStatisticColumns},
    {"X005.DAT", "* * * * * R B I   L E A D E R S-----N L * * * * *", kRbiHeader, kLeague, 'N',
     kStandard, kStatisticColumns},
    {"X001.DAT", "* * * H O M E   R U N   L E A D E R S---N L * * *", kHomeRunsHeader, kLeague, 'N',
     kStandard, kStatisticColumns},
    {"X014.DAT", "* * * E R A---N A T I O N A L  L E A G U E * * *", kEraHeader, kLeague, 'N',
     kStandard, kStatisticColumns},
    {"X004.DAT", "* * * M V P---A M E R I C A N  L E A G U E * * *", kAwardHeader, kLeague, 'A',
     kStandard, kAwardColumns},
    {"X010.DAT", "* * * R O Y---A M E R I C A N  L E A G U E * * *", kPositionHeader, kLeague, 'A',
     kStandard, kStatisticColumns},
    {"X002.DAT", "* * * C Y----A M E R I C A N  L E A G U E * * *", kAwardHeader, kLeague, 'A',
     kStandard, kAwardColumns},
    {"X003.DAT", "* * B A T T I N G   C H A M P I O N S---A L * *", kAverageHeader, kLeague, 'A',
     kStandard, kStatisticColumns},
    {"X005.DAT", "* * * * * R B I   L E A D E R S-----A L * * * * *", kRbiHeader, kLeague, 'A',
     kStandard, kStatisticColumns},
    {"X001.DAT", "* * * H O M E   R U N   L E A D E R S---A L * * *", kHomeRunsHeader, kLeague, 'A',
     kStandard, kStatisticColumns},
    {"X014.DAT", "* * * E R A---A M E R I C A N  L E A G U E * * *", kEraHeader, kLeague, 'A',
     kStandard, kStatisticColumns},
    {"x006.dat",
     " * * A L L   T I M E   H. R.   L E A D E R S * * ",
     kCareerHomeRunsHeader,
     kLeague,
     ' ',
     kStandard,
     {10, 22, 32, 44, 55}},
    {"X015.DAT", "* * * M O S T   R B I' s   P E R   Y E A R * * *", kRbiHeader, kAwardCode, 'I',
     kStandard, kStatisticColumns},
    {"X015.DAT", "* * * M O S T   H. R.' s   P E R   Y E A R * * *", kHomeRunsHeader, kAwardCode,
     'H', kStandard, kStatisticColumns},
    {"X015.DAT", "* * H I G H E S T   A V E.  P E R   Y E A R * *", kAverageHeader, kAwardCode, 'B',
     kStandard, kStatisticColumns},
}};
}  // namespace

const CatalogueEntry& catalogueEntry(CatalogueList list) {
  return kCatalogue[static_cast<std::size_t>(list)];
}

void showCatalogueList(Session& session, CatalogueList list) {
  const CatalogueEntry& entry = catalogueEntry(list);
  AwardListView& shown = session.listView;
  session.console.setColors(color::kBlack, color::kWhite);
  shown.fileName = entry.fileName;
  shown.title = entry.title;
  shown.header = entry.header;
  shown.filterLetter = entry.filterLetter;
  shown.columns = entry.columns;
  if (entry.filterField == FilterField::AwardCode)
    shown.filterField = FilterField::AwardCode;
  if (entry.layout == ListLayout::WorldSeriesMvp) {
    shown.secondFilterLetter.assign(1, 'N');
    shown.layout = ListLayout::WorldSeriesMvp;
  }

  showAwardList(session);

  // Only these lists change the filter field, the layout and the second letter; putting
  // all three back keeps every list independent of the lists viewed before it.
  shown.filterField = FilterField::League;
  shown.layout = ListLayout::Standard;
  shown.secondFilterLetter.clear();
}

}  // namespace qv
