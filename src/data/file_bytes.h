// Opening a data file as what it must be, a regular file of bounded size, and reading it
// whole into memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Opens `path` with the open(2) `flags` and returns the descriptor, blocking as usual; -1,
// with errno set, when the open itself fails. The open cannot block: a FIFO or a device
// under a data file's name is refused before any byte is read, as is a file of more than
// `sizeBound` bytes; either is a DataFileFailure naming `fileName` (a damaged file).
int openDataFile(const std::filesystem::path& path, int flags, std::size_t sizeBound,
                 std::string_view fileName);

// Every byte of `file` from its first on. A read error, or more than `sizeBound` bytes (a
// file that grew since it was opened), is a DataFileFailure naming `fileName`.
std::string readWholeFile(std::FILE* file, std::size_t sizeBound, std::string_view fileName);

}  // namespace qv
