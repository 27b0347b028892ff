// Fuzz target: the name/year index loader over any bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/data_file_failure.h"
#include "data/name_year_index.h"
#include "fuzz_check.h"

using qv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto index = std::make_unique<qv::NameYearIndex>();
  qv::TextFieldReader reader =
      qv::textReaderOver(std::string(reinterpret_cast<const char*>(data), size));
  try {
    qv::readNameYearIndex(reader, *index);
    require(index->entryCount >= 0 && index->entryCount <= qv::kIndexCapacity,
            "entryCount stays within the index");
    require(qv::atEnd(reader), "the whole file is read");
  } catch (const qv::DataFileFailure&) {
    // A name due at the end of the file, or more entries than the index holds.
  }
  return 0;
}
