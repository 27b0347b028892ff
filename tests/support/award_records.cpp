// Test records through the writer of the data-file maker, so that both agree on the layout.
#include "support/award_records.h"

#include "data_writing/award_writer.h"

namespace qv::testing {

std::string awardRecord(std::string_view year, std::string_view lastName,
                        std::string_view firstName, char leagueCode, std::string_view team,
                        char awardCode, std::string_view statistic) {
  return awardRecordBytes(fittedAwardRecord(year, lastName, firstName,
                                            std::string_view(&leagueCode, 1), team,
                                            std::string_view(&awardCode, 1), statistic));
}

}  // namespace qv::testing
