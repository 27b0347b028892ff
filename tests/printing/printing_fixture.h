// The sample data with what the printing needs besides: a master award file and index
// with the awkward names (two players of one name, last names that begin others, a blank
// and an apostrophe in a name), and an honours file for every award record of the sample.
#pragma once

#include <string>

#include "support/sample_data.h"

namespace qv::testing {

class PrintingData : public SampleData {
 public:
  PrintingData();
};

// The honours file of PrintingData, as written.
std::string printingHonours();

}  // namespace qv::testing
