// Placeholder definitions until the data files are read; removed when they are.
#include "data/award_file.h"
#include "data/name_year_index.h"
#include "data/text_field_reader.h"
#include "shell/failure.h"

namespace qv {

std::filesystem::path resolveDataFile(const DataDirectory& directory, std::string_view name) {
  return directory.path / std::string(name);
}
AwardFile& AwardFile::operator=(AwardFile&& other) noexcept {
  std::swap(file_, other.file_);
  return *this;
}
void AwardFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}
void loadNameYearIndex(const DataDirectory& directory, NameYearIndex& index) {
  if (!std::filesystem::exists(resolveDataFile(directory, "ball.IDX")))
    throw DataFileFailure("ball.IDX");
  index.entryCount = 0;
}

}  // namespace qv
