// Whole-screen expectations kept as files under tests/golden.
#pragma once

#include <string>

#include "screen/cell_grid.h"

namespace qv::testing {

// Compares the dump of `grid` with tests/golden/<name>.txt. A mismatch fails the test with
// the differing rows marked and writes the actual dump beside it as <name>.actual; with
// QV_UPDATE_GOLDEN=1 in the environment the golden file is written instead.
void expectScreen(const CellGrid& grid, const std::string& name);

// The same for a dump made otherwise (dumpStyledScreen).
void expectDump(const std::string& actual, const std::string& name);

}  // namespace qv::testing
