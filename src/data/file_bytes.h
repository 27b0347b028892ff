// Opening a data file as what it must be, a regular file of bounded size, and reading it
// whole into memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/data_directory.h"

namespace qv {

// Opens the file at `file.path` with the open(2) `flags` and returns the descriptor,
// blocking as usual; when the open itself fails, a DataFileFailure naming `fileName` says
// why (see `notOpened`). The open cannot block: a FIFO or a device under a data file's name
// is refused before any byte is read, as is a file of more than `sizeBound` bytes; either is
// a DataFileFailure naming `fileName` (a damaged file).
int openDataFile(const DataFileLocation& file, int flags, std::size_t sizeBound,
                 std::string_view fileName);

// The same, but -1 with errno set when the open itself fails, for a caller that acts on why.
int tryOpenDataFile(const DataFileLocation& file, int flags, std::size_t sizeBound,
                    std::string_view fileName);

// What a data file's failed open says: "cannot be opened: " and why, from the open's errno
// `error` and what is at `path` (missing, a symbolic link to a missing file, no permission
// to read it, a loop of symbolic links, ...).
std::string notOpened(const std::filesystem::path& path, int error);

// Every byte of the file open as `fd` from its first on, whatever the descriptor's offset,
// which stays as it was. A read error, or more than `sizeBound` bytes (a file that grew
// since it was opened), is a DataFileFailure naming `fileName`.
std::string readWholeFile(int fd, std::size_t sizeBound, std::string_view fileName);

// `bytes` bytes of the file open as `fd` from `offset`, all of them, an interrupted read
// asked again. A read error or an end of the file before them is a DataFileFailure naming
// `fileName`.
std::string readFileRange(int fd, std::size_t offset, std::size_t bytes, std::string_view fileName);

// A descriptor closed when it goes.
class OwnedDescriptor {
 public:
  explicit OwnedDescriptor(int fd) : fd_(fd) {}
  ~OwnedDescriptor();
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace qv
