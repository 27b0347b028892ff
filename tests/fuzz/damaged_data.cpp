// Copying the bundled data, damaging one file and mending it again.
#include "damaged_data.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/data_files.h"
#include "fuzz_check.h"

namespace qv::fuzzing {

namespace {
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Repeats `bytes` up to a little over the largest table a data file fills (the index's
// 2000 entries), within the bound of an award file.
std::string overfull(const std::string& bytes) {
  std::string repeated;
  if (bytes.empty())
    return repeated;
  while (repeated.size() + bytes.size() <= kAwardFileSizeBound) repeated += bytes;
  return repeated;
}
}  // namespace

WorkingData::WorkingData(const std::filesystem::path& bundled) {
  std::string pattern = (std::filesystem::temp_directory_path() / "qv-fuzz-XXXXXX").string();
  require(::mkdtemp(pattern.data()) != nullptr, "a working directory can be made");
  directory_ = pattern;
  for (const DataFileName& file : kDataFiles) {
    std::string bytes = readFile(bundled / std::string(file.listed));
    require(!bytes.empty(), "the bundled data files are there (build the bundled_data target)");
    writeFile(directory_ / std::string(file.listed), bytes);
    originals_.emplace(std::string(file.listed), std::move(bytes));
  }
}

WorkingData::~WorkingData() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

void WorkingData::damage(int fileNumber, Damage damage, std::uint8_t amount, std::uint8_t value) {
  restore();
  damaged_ = std::string(kDataFiles[static_cast<std::size_t>(fileNumber % 16)].listed);
  const std::string& original = originals_.at(damaged_);
  const std::filesystem::path path = directory_ / damaged_;
  switch (damage) {
    case Damage::Missing:
      std::filesystem::remove(path);
      break;
    case Damage::Empty:
      writeFile(path, {});
      break;
    case Damage::Truncated:
      writeFile(path, original.substr(0, original.size() * amount / 256));
      break;
    case Damage::Overfull:
      writeFile(path, overfull(original));
      break;
    case Damage::ByteChanged: {
      std::string changed = original;
      changed[changed.size() * amount / 256] = static_cast<char>(value);
      writeFile(path, changed);
      break;
    }
  }
}

void WorkingData::restore() {
  if (damaged_.empty())
    return;
  writeFile(directory_ / damaged_, originals_.at(damaged_));
  damaged_.clear();
}

}  // namespace qv::fuzzing
