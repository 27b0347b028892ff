// Opening, checking and reading award files record by record.
#include "data/award_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "data/data_file_failure.h"

namespace qv {

namespace {
// Read-write where allowed, else read-only. O_CREAT without O_TRUNC creates a missing file
// with length 0 and never touches the bytes of one that exists.
std::FILE* openForRecordAccess(const std::filesystem::path& path) {
  const int readWrite = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (readWrite >= 0) {
    if (std::FILE* file = ::fdopen(readWrite, "r+b"))
      return file;
    ::close(readWrite);
    return nullptr;
  }
  const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (readOnly < 0)
    return nullptr;
  if (std::FILE* file = ::fdopen(readOnly, "rb"))
    return file;
  ::close(readOnly);
  return nullptr;
}
}  // namespace

AwardFile& AwardFile::operator=(AwardFile&& other) noexcept {
  if (this != &other) {
    close();
    file_ = other.file_;
    other.file_ = nullptr;
    name_ = std::move(other.name_);
  }
  return *this;
}

void AwardFile::close() {
  if (file_)
    std::fclose(file_);
  file_ = nullptr;
}

AwardFile openAwardFile(const DataDirectory& directory, std::string_view fileName) {
  std::FILE* file = openForRecordAccess(resolveDataFile(directory, fileName));
  if (!file)
    throw DataFileFailure(fileName, "cannot be opened or created");
  return AwardFile(file, fileName);
}

void checkRecordCount(const AwardFile& file) {
  struct stat status {};
  if (!file.isOpen() || ::fstat(::fileno(file.handle()), &status) != 0) {
    throw DataFileFailure(file.name(), "length unknown");
  }
  // Only an empty file fails; a length that is no multiple of 41 passes.
  if (status.st_size == 0)
    throw DataFileFailure(file.name(), "length 0");
}

AwardRecord readAwardRecord(AwardFile& file, int recordNumber) {
  AwardRecord record{};
  if (!file.isOpen() || recordNumber < 1)
    return record;
  const off_t offset = static_cast<off_t>(recordNumber - 1) * kAwardRecordLength;
  if (::fseeko(file.handle(), offset, SEEK_SET) != 0) {
    throw DataFileFailure(file.name(), "seek failed");
  }
  char bytes[kAwardRecordLength] = {};
  std::fread(bytes, 1, sizeof bytes, file.handle());
  if (std::ferror(file.handle()))
    throw DataFileFailure(file.name(), "read error");
  std::memcpy(&record, bytes, sizeof bytes);
  return record;
}

void closeAwardFile(AwardFile& file) {
  file.close();
}

}  // namespace qv
