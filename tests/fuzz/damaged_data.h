// A working copy of the bundled data files, and one of them damaged for a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace qv::fuzzing {

// How a data file is damaged.
enum class Damage : std::uint8_t {
  Missing,      // removed
  Empty,        // length 0
  Truncated,    // cut short, at a length from the input
  Overfull,     // its content over again until it holds more than its table does
  ByteChanged,  // one byte, at a place and to a value from the input
};
constexpr int kDamageKinds = 5;

// The bundled data copied into a fresh temporary directory, removed when it goes.
class WorkingData {
 public:
  explicit WorkingData(const std::filesystem::path& bundled);
  ~WorkingData();
  WorkingData(const WorkingData&) = delete;
  WorkingData& operator=(const WorkingData&) = delete;

  const std::filesystem::path& directory() const { return directory_; }

  // Damages the data file `fileNumber` (0-15, in the failure screen's order) as `damage`
  // says, `amount` and `value` choosing where and how; `restore` makes it whole again.
  void damage(int fileNumber, Damage damage, std::uint8_t amount, std::uint8_t value);
  void restore();

 private:
  std::filesystem::path directory_;
  std::map<std::string, std::string> originals_;  // listed name -> bytes
  std::string damaged_;                           // listed name, or empty
};

}  // namespace qv::fuzzing
