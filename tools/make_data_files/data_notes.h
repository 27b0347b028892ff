// The notes installed beside the README (DATA.md): the template of data/ for a reader of an
// installed copy, with the convention of data/README.md and every hand-kept correction of
// data/hand/ put in, each with its reason and source, so no fact is written twice.
#pragma once

#include <filesystem>
#include <string>

namespace qv::tools {

// The notes made from `dataDirectory`: DATA.md.in with its line "@CONVENTION@" replaced by
// the section "## The convention" of README.md (without its heading) and its line
// "@CORRECTIONS@" by the hand-kept tables' rows.
std::string dataNotes(const std::filesystem::path& dataDirectory);

void writeDataNotes(const std::filesystem::path& dataDirectory,
                    const std::filesystem::path& outputFile);

}  // namespace qv::tools
