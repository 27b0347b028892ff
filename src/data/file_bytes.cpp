// Opening data files without blocking, checked to be regular files within their bound, and
// reading them whole.
#include "data/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

std::string notOpened(const std::filesystem::path& path, int error) {
  const char* why = nullptr;
  struct stat link {};
  switch (error) {
    case ENOENT:
      why = ::lstat(path.c_str(), &link) == 0 ? "a symbolic link to a missing file" : "missing";
      break;
    case EACCES:
    case EPERM:
      why = "no permission to read it";
      break;
    case ELOOP:
      why = "a loop of symbolic links";
      break;
    case ENOTDIR:
      why = "a part of its path is not a directory";
      break;
    case ENAMETOOLONG:
      why = "its path is too long";
      break;
    case EMFILE:
    case ENFILE:
      why = "too many files are open";
      break;
  }
  // The C library's texts of the rare others would weigh on the web page's module.
  return "cannot be opened: " + (why ? std::string(why) : "error " + std::to_string(error));
}

int openDataFile(const DataFileLocation& file, int flags, std::size_t sizeBound,
                 std::string_view fileName) {
  const int fd = tryOpenDataFile(file, flags, sizeBound, fileName);
  if (fd < 0)
    damaged(fileName, notOpened(file.path, errno));
  return fd;
}

int tryOpenDataFile(const DataFileLocation& file, int flags, std::size_t sizeBound,
                    std::string_view fileName) {
  // Looked at before opening (or while it was found), so that no device is ever opened;
  // checked again on the open descriptor, which is what is read.
  struct stat status {};
  if (file.status)
    checkRegularWithin(*file.status, sizeBound, fileName);
  else if (::stat(file.path.c_str(), &status) == 0)
    checkRegularWithin(status, sizeBound, fileName);
  const int fd = ::open(file.path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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

std::string readWholeFile(int fd, std::size_t sizeBound, std::string_view fileName) {
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    damaged(fileName, "cannot be examined");
  // A byte more than the file's length is asked for, so that a file that grew since is
  // noticed and read on, to its end or its bound.
  const auto length =
      std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), sizeBound);
  std::string bytes(length + 1, '\0');
  std::size_t filled = 0;
  while (true) {
    const ssize_t got =
        ::pread(fd, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      damaged(fileName, "read error");
    filled += static_cast<std::size_t>(got);
    if (filled > sizeBound)
      damaged(fileName, "grew past " + std::to_string(sizeBound) + " bytes");
    // A read short of what was asked is the end of the file: asking again would only cost
    // a read.
    if (filled < bytes.size())
      break;
    bytes.resize(std::min(bytes.size() * 2, sizeBound + 1));
  }
  bytes.resize(filled);
  return bytes;
}

std::string readFileRange(int fd, std::size_t offset, std::size_t bytes,
                          std::string_view fileName) {
  std::string read(bytes, '\0');
  for (std::size_t filled = 0; filled < bytes;) {
    const ssize_t got =
        ::pread(fd, read.data() + filled, bytes - filled, static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      damaged(fileName, "read error");
    if (got == 0)
      damaged(fileName, "cut short while it was read");
    filled += static_cast<std::size_t>(got);
  }
  return read;
}

OwnedDescriptor::~OwnedDescriptor() {
  if (fd_ >= 0)
    ::close(fd_);
}

}  // namespace qv
