// Fuzz target: the field reader over any bytes, fields read with and without a width.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/data_file_failure.h"
#include "data/text_field_reader.h"
#include "fuzz_check.h"

using qv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::TextFieldReader reader =
      qv::textReaderOver(std::string(reinterpret_cast<const char*>(data), size));
  std::size_t width = 0;  // 0 reads a field of any length
  try {
    while (!qv::atEnd(reader)) {
      const std::size_t before = reader.position;
      const std::string field = width == 0 ? qv::readField(reader) : qv::readField(reader, width);
      require(reader.position > before, "every field read moves forward");
      require(reader.position <= size, "the reader stays inside the file");
      require(width == 0 || field.size() == width, "a fixed-width field has its width");
      require(field.find('\0') == std::string::npos, "NUL bytes never reach a field");
      require(field.find('\x1a') == std::string::npos, "nothing from Ctrl-Z on is read");
      width = (width + 5) % 17;
    }
  } catch (const qv::DataFileFailure&) {
    // A field due at the end of the file: the expected outcome for a cut-off file.
  }
  qv::closeTextFile(reader);
  return 0;
}
