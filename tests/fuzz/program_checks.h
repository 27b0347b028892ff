// What must hold of the whole program after every key: the screen, the session's state,
// the data directory and the descriptors.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

#include "session/session.h"

namespace qv::fuzzing {

// Every cell a code with a colour of the screen's sixteen and a background of its eight.
void checkGrid(const CellGrid& grid);

// The session's positions within what they point into: the menu item within its menu, the
// pager's page within its list, the query within the line's 255 characters, the counters
// and tables within their capacities, the console's cursor and scrolling area on screen.
void checkSession(const Session& session);

// No descriptor of the process is open for writing on a file in `directory`.
void checkNothingOpenForWriting(const std::filesystem::path& directory);

// How many descriptors the process has open.
int openDescriptorCount();

// The files of a directory as stat(2) tells them, to tell whether any was written.
struct FileState {
  ino_t inode;
  off_t size;
  long long modifiedNanoseconds;
  friend bool operator==(const FileState&, const FileState&) = default;
};
using DirectorySnapshot = std::map<std::string, FileState>;
DirectorySnapshot snapshotOf(const std::filesystem::path& directory);

// `after` holds the files of `before` unchanged, and besides them only award files that
// were missing and were created empty; those are removed again.
void checkOnlyMissingAwardFilesCreated(const std::filesystem::path& directory,
                                       const DirectorySnapshot& before,
                                       const DirectorySnapshot& after);

}  // namespace qv::fuzzing
