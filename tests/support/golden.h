// Whole-screen expectations kept as files under tests/golden.
#pragma once

#include <string>

#include "screen/cell_grid.h"

namespace qv::testing {

// Compares the dump of `grid` with tests/golden/<name>.txt. A mismatch fails the test with
// the differing rows marked and writes the actual dump beside it as <name>.actual; with
// QV_UPDATE_GOLDEN=1 in the environment the golden file is written instead.
void expectScreen(const CellGrid& grid, const std::string& name);

// The same for any text: compares `actual` with tests/golden/<fileName> (a path with its
// extension, "printing/al-mvp.tsv"), marks the differing lines, and writes <fileName>.actual
// or, with QV_UPDATE_GOLDEN=1, the golden file.
void expectGoldenText(const std::string& actual, const std::string& fileName);

}  // namespace qv::testing
