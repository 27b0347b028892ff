// Fuzz target: the filtered award loader. The first three bytes choose the filter field and
// the two filter letters; the rest is the award file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/award_file.h"
#include "data/data_file_failure.h"
#include "fuzz_check.h"

using qv::fuzzing::require;

namespace {
bool isZero(const qv::AwardRow& row) {
  const auto* bytes = reinterpret_cast<const char*>(&row);
  return std::all_of(bytes, bytes + sizeof row, [](char byte) { return byte == '\0'; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3)
    return 0;
  const auto field = (data[0] & 1) ? qv::FilterField::AwardCode : qv::FilterField::League;
  const char filterLetter = static_cast<char>(data[1]);
  const char secondLetter = static_cast<char>(data[2]);
  const std::string_view secondFilterLetter(&secondLetter, (data[0] & 2) ? 1 : 0);
  const std::string_view file(reinterpret_cast<const char*>(data) + 3, size - 3);

  auto list = std::make_unique<qv::AwardList>();
  try {
    qv::loadAwardRecords(file, field, filterLetter, secondFilterLetter, *list);
  } catch (const qv::DataFileFailure&) {
    // More passing records than the list holds: the file counts as damaged.
    return 0;
  }
  require(list->count >= 0 && list->count <= qv::kAwardListCapacity, "count fits the list");
  require(isZero(list->rows[0]), "row 0 is never used");
  for (int row = 1; row <= qv::kAwardListCapacity; ++row) {
    const qv::AwardRow& kept = list->rows[row];
    if (row > list->count) {
      require(isZero(kept), "rows above count stay untouched");
      continue;
    }
    const char chosen = field == qv::FilterField::AwardCode ? kept.award[0] : kept.league[0];
    require(chosen != '\0', "a zero byte never passes");
    require(chosen == filterLetter || secondFilterLetter == std::string_view(&chosen, 1),
            "every kept row passes the filter");
  }
  return 0;
}
