// Reading the whole of an open data file into memory.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qv {

// Every byte of `file` from its first on; a read error is a DataFileFailure naming `fileName`.
std::string readWholeFile(std::FILE* file, std::string_view fileName);

}  // namespace qv
