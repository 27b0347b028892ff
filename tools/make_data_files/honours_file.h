// The honours file: every honour of the bundled data by player id, with the players' full
// names, the leaders of the categories no award file holds, the pennant winners, the career
// leaders, the full forms of the shortened nicknames and cities, and the clubs of the American
// and National Leagues with their franchises, in the parts that data/honours_layout.h
// describes. Read by the printing commands alone.
#pragma once

#include <filesystem>
#include <vector>

#include "data_writing/honours_writer.h"

namespace qv::tools {

// The file's parts, in the order they are written.
std::vector<HonoursPartRows> honoursParts(const std::filesystem::path& dataDirectory);

// Writes honours.tsv.
void writeHonoursFile(const std::filesystem::path& dataDirectory,
                      const std::filesystem::path& outputFile);

}  // namespace qv::tools
