// Opening data files without blocking, checked to be regular files within their bound, and
// reading them whole.
#include "data/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "data/data_file_failure.h"

namespace qv {

namespace {
[[noreturn]] void damaged(std::string_view fileName, const std::string& what) {
  throw DataFileFailure(fileName, what);
}

// A FIFO would block a read for ever, a device deliver bytes without end or act on being
// opened: only a regular file within its bound is data.
void checkRegularWithin(const struct stat& status, std::size_t sizeBound,
                        std::string_view fileName) {
  if (!S_ISREG(status.st_mode))
    damaged(fileName, "not a regular file");
  if (static_cast<unsigned long long>(status.st_size) > sizeBound)
    damaged(fileName, "larger than " + std::to_string(sizeBound) + " bytes");
}
}  // namespace

int openDataFile(const std::filesystem::path& path, int flags, std::size_t sizeBound,
                 std::string_view fileName) {
  // Looked at before opening, so that no device is ever opened; checked again on the open
  // descriptor, which is what is read.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0)
    checkRegularWithin(status, sizeBound, fileName);
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0)
    return -1;
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    damaged(fileName, "cannot be examined");
  }
  try {
    checkRegularWithin(status, sizeBound, fileName);
  } catch (...) {
    ::close(fd);
    throw;
  }
  // Of the flags opened with, only O_NONBLOCK is a status flag that F_SETFL changes.
  ::fcntl(fd, F_SETFL, 0);
  return fd;
}

std::string readWholeFile(std::FILE* file, std::size_t sizeBound, std::string_view fileName) {
  std::string bytes;
  std::array<char, 8192> chunk;
  std::rewind(file);
  std::size_t delivered = 0;
  // A short chunk is the end of the file (or an error): asking again would only cost a read.
  do {
    delivered = std::fread(chunk.data(), 1, chunk.size(), file);
    bytes.append(chunk.data(), delivered);
    if (bytes.size() > sizeBound)
      damaged(fileName, "grew past " + std::to_string(sizeBound) + " bytes");
  } while (delivered == chunk.size());
  if (std::ferror(file))
    damaged(fileName, "read error");
  return bytes;
}

}  // namespace qv
