// Award records for the data files of tests: 41 bytes each, as they lie in an award file.
#pragma once

#include <string>
#include <string_view>

namespace qv::testing {

// Every field blank-filled, or cut to its width where a test hands a longer text.
std::string awardRecord(std::string_view year, std::string_view lastName,
                        std::string_view firstName, char leagueCode, std::string_view team,
                        char awardCode, std::string_view statistic);

}  // namespace qv::testing
